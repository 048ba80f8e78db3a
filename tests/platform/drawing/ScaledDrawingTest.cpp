// SPDX-License-Identifier: MIT
// Drawing on a bitmap with two device pixels per logical pixel: pixel-exact drawing gives the
// one-scale pixels doubled, shapes and text are drawn at the finer grid, and copies between
// scales stretch.
#include "Canvas.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using suite::test::Canvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(20, 40, 200);

// Whether every device pixel of `fine` (scale 2) equals the pixel of `coarse` (scale 1) it covers.
bool isDoubled(const Canvas& coarse, const Canvas& fine) {
  for (int y = 0; y < fine.bitmap().height(); ++y)
    for (int x = 0; x < fine.bitmap().width(); ++x)
      if (fine.raw(x, y) != coarse.raw(x / 2, y / 2)) return false;
  return true;
}

// The share of 2 × 2 device blocks holding ink whose four pixels are not all alike: 0 for a
// picture made at one scale and doubled.
double finerThanDoubled(const Canvas& fine) {
  int inked = 0, varied = 0;
  for (int y = 0; y + 1 < fine.bitmap().height(); y += 2)
    for (int x = 0; x + 1 < fine.bitmap().width(); x += 2) {
      const std::uint32_t p[4] = {fine.raw(x, y), fine.raw(x + 1, y), fine.raw(x, y + 1), fine.raw(x + 1, y + 1)};
      bool ink = false;
      for (std::uint32_t v : p) ink = ink || (v & 0xFFFFFF) != pixelOf(kWhite);
      if (!ink) continue;
      ++inked;
      if (p[0] != p[1] || p[0] != p[2] || p[0] != p[3]) ++varied;
    }
  return inked ? double(varied) / inked : 0;
}

// The columns of `c` that hold ink, in device pixels.
int inkWidth(const Canvas& c) {
  int first = -1, last = -1;
  for (int x = 0; x < c.bitmap().width(); ++x)
    for (int y = 0; y < c.bitmap().height(); ++y)
      if ((c.raw(x, y) & 0xFFFFFF) != pixelOf(kWhite)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace

TEST(ScaledDrawing, PixelExactCallsGiveTheOneScalePixelsDoubled) {
  const auto pen = [](HDC dc, int width) { SelectObject(dc, CreatePen(PS_SOLID, width, kInk)); };
  const std::pair<const char*, std::function<void(HDC)>> cases[] = {
      {"FillRect", [](HDC dc) { FillRect(dc, {3, 4, 17, 9}, CreateSolidBrush(kInk)); }},
      {"FrameRect", [](HDC dc) { FrameRect(dc, {2, 2, 15, 11}, CreateSolidBrush(kInk)); }},
      {"InvertRect", [](HDC dc) { InvertRect(dc, {1, 1, 6, 19}); }},
      {"SetPixelV", [](HDC dc) { SetPixelV(dc, 7, 5, kInk), SetPixelV(dc, 19, 19, kInk); }},
      {"thin line",
       [&](HDC dc) {
         pen(dc, 1);
         MoveToEx(dc, 1, 2);
         LineTo(dc, 18, 13);
       }},
      {"wide line",
       [&](HDC dc) {
         pen(dc, 3);
         MoveToEx(dc, 4, 15);
         LineTo(dc, 15, 3);
       }},
      {"Rectangle",
       [&](HDC dc) {
         pen(dc, 1);
         SelectObject(dc, CreateSolidBrush(RGB(200, 0, 0)));
         Rectangle(dc, 2, 3, 16, 12);
       }},
      {"DrawFocusRect", [](HDC dc) { DrawFocusRect(dc, {1, 2, 18, 17}); }},
  };
  for (const auto& [name, draw] : cases) {
    Canvas coarse(20, 20, kWhite, 1);
    Canvas fine(20, 20, kWhite, 2);
    draw(coarse.dc());
    draw(fine.dc());
    EXPECT_TRUE(isDoubled(coarse, fine)) << name;
    EXPECT_EQ(GetPixel(fine.dc(), 19, 19), GetPixel(coarse.dc(), 19, 19)) << name;  // read in logical pixels
  }
}

TEST(ScaledDrawing, TextAndCurvesUseTheFinerGrid) {
  // The same caption at both scales: as wide in logical pixels, drawn with the finer pixels.
  Canvas coarse(80, 30, kWhite, 1);
  Canvas fine(80, 30, kWhite, 2);
  for (const Canvas* c : {&coarse, &fine}) {
    SelectObject(c->dc(), CreateFont(FontSpec{.name = QStringLiteral("黑体"), .size = 9}));
    SetTextColor(c->dc(), 0);
    SetBkMode(c->dc(), TRANSPARENT);
    RECT box{2, 2, 78, 28};
    DrawText(c->dc(), QStringLiteral("汉语字典"), box, DT_SINGLELINE | DT_NOCLIP);
  }
  EXPECT_NEAR(inkWidth(fine), 2 * inkWidth(coarse), 4);
  EXPECT_GT(finerThanDoubled(fine), 0.2);

  Canvas round(40, 40, kWhite, 2);
  SelectObject(round.dc(), CreatePen(PS_NULL, 1, 0));
  SelectObject(round.dc(), CreateSolidBrush(kInk));
  Ellipse(round.dc(), 0, 0, 40, 40);
  EXPECT_GT(finerThanDoubled(round), 0.0);
  EXPECT_EQ(GetPixel(round.dc(), 20, 20), kInk);
  EXPECT_EQ(GetPixel(round.dc(), 0, 0), kWhite);
}

TEST(ScaledDrawing, CopiesBetweenScalesStretchByLogicalPixels) {
  Canvas coarse(10, 10, kWhite, 1);
  FillRect(coarse.dc(), {2, 2, 5, 5}, CreateSolidBrush(kInk));
  Canvas fine(10, 10, kWhite, 2);
  ASSERT_TRUE(BitBlt(fine.dc(), 0, 0, 10, 10, coarse.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(isDoubled(coarse, fine));

  // And back: each logical pixel of the copy is one of the device pixels it came from.
  Canvas back(10, 10, RGB(0, 0, 0), 1);
  ASSERT_TRUE(BitBlt(back.dc(), 0, 0, 10, 10, fine.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(isDoubled(back, fine));

  // A mirrored stretch keeps its start pixel, counted in logical pixels.
  Canvas mirrored(10, 10, kWhite, 2);
  ASSERT_TRUE(StretchBlt(mirrored.dc(), 9, 0, -10, 10, coarse.dc(), 0, 0, 10, 10, SRCCOPY));
  EXPECT_EQ(GetPixel(mirrored.dc(), 9 - 2, 2), kInk);
  EXPECT_EQ(GetPixel(mirrored.dc(), 9 - 5, 2), kWhite);
  EXPECT_EQ(GetPixel(mirrored.dc(), 9 - 4, 4), kInk);
}
