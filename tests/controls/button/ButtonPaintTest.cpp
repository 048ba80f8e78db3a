// SPDX-License-Identifier: MIT
#include "ButtonFixture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0xBFBFBF;  // the dictionary's shadow, rgb(191, 191, 191)
constexpr int W = 105, H = 25;

class ButtonPaint : public ButtonFixture {};

}  // namespace

TEST_F(ButtonPaint, StyleEightBevelsOnlyOnHoverAndDown) {
  button->setCaption(QString());
  EXPECT_EQ(pixel(W - 1, H - 1), kWhite);  // up: a flat white face
  EXPECT_EQ(pixel(0, 0), kWhite);

  moveTo({50, 12});  // hover: highlight top and left, grey bottom and right
  EXPECT_EQ(pixel(W - 1, 5), kGrey);
  EXPECT_EQ(pixel(5, H - 1), kGrey);
  EXPECT_EQ(pixel(0, H - 1), kGrey);  // the bottom line runs to x = -1
  EXPECT_EQ(pixel(5, 0), kWhite);

  button->PaintButton(ctlAButton::StateDown, true);  // down: grey top and left
  EXPECT_EQ(pixel(5, 0), kGrey);
  EXPECT_EQ(pixel(0, 5), kGrey);
  EXPECT_EQ(pixel(W - 1, 5), kWhite);
}

TEST_F(ButtonPaint, DownMovesTheCaptionOnePixel) {
  button->setCaption(QStringLiteral("开始搜索(&S)"));
  const RECT up = button->CaptionRect();
  RECT pressed = up;
  OffsetRect(pressed, 1, 1);
  EXPECT_EQ(button->PressedCaptionRect(), pressed);
}

TEST_F(ButtonPaint, CaptionInkLiesCentredInsideTheCaptionRectangle) {
  button->setCaption(QStringLiteral("开始搜索(&S)"));
  const RECT r = button->CaptionRect();
  // The caption's ink: every pixel inside the focus rectangle that is not the white face.
  int left = W, right = -1, top = H, bottom = -1;
  for (int y = 4; y <= H - 5; ++y)
    for (int x = 4; x <= W - 5; ++x)
      if (pixel(x, y) != kWhite) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left) << "no caption drawn";
  EXPECT_GE(left, r.left);
  EXPECT_LT(right, r.right);
  EXPECT_GE(top, r.top);
  EXPECT_LT(bottom, r.bottom);
  EXPECT_LE(std::abs(left - (W - 1 - right)), 1) << left << " " << right;  // as far from both sides
}

TEST_F(ButtonPaint, StyleOneFrameAndCutCorners) {
  button->setButtonType(1);
  const COLORREF dark = 0x3F3F3F;
  EXPECT_EQ(pixel(5, 0), dark);
  EXPECT_EQ(pixel(W - 1, 5), dark);
  EXPECT_EQ(pixel(1, 5), kWhite);            // the highlight inside the frame
  EXPECT_EQ(pixel(W - 2, 5), kGrey);         // the shadow inside it
  EXPECT_FALSE(widget()->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(widget()->mask().contains(QPoint(1, 0)));
}

TEST_F(ButtonPaint, StyleThreeShadesRowByRow) {
  button->setButtonType(3);
  button->setCaption(QString());
  // A white soft face on 25 rows: row i loses i from red and green and i × 255 / 192, cut to a
  // whole number, from blue.
  const struct {
    int row;
    COLORREF colour;
  } rows[] = {{3, RGB(252, 252, 252)}, {4, RGB(251, 251, 250)}, {12, RGB(243, 243, 240)},
              {20, RGB(235, 235, 229)}, {21, RGB(234, 234, 228)}};
  for (const auto& r : rows) EXPECT_EQ(pixel(50, r.row), r.colour) << r.row;
  EXPECT_EQ(pixel(50, 0), RGB(0, 60, 115));
  EXPECT_EQ(pixel(1, 1), RGB(16, 77, 123));
}

TEST_F(ButtonPaint, StyleNineGradients) {
  button->setButtonType(9);
  button->setCaption(QString());
  button->setGradColor2(RGB(0, 0, 0));
  button->setGradColor1(RGB(200, 100, 50));
  button->setGradientDir(1);
  EXPECT_EQ(pixel(0, 10), RGB(0, 0, 0));
  EXPECT_EQ(pixel(104, 10), RGB(200, 100, 50));
  EXPECT_EQ(pixel(52, 10), RGB(100, 50, 25));
  button->setGradientDir(7);
  EXPECT_EQ(pixel(52, 10), RGB(0, 0, 0));

  button->setGradientDir(1);
  widget()->setGeometry(20, 20, 1, 25);  // one pixel wide: the average of the two colours
  EXPECT_EQ(pixel(0, 10), RGB(100, 50, 25));
}

TEST_F(ButtonPaint, UnforcedPaintOfTheSameStateDrawsNothing) {
  SetPixelV(button->hDC(), 10, 1, RGB(1, 2, 3));
  button->PaintButton(ctlAButton::StateUp, false);
  EXPECT_EQ(pixel(10, 1), RGB(1, 2, 3));
  button->PaintButton(ctlAButton::StateUp, true);
  EXPECT_EQ(pixel(10, 1), kWhite);
}

TEST_F(ButtonPaint, HoverUnderSchemeTwoDrawsWithBackOverThenRestores) {
  button->setBackOver(RGB(200, 200, 200));
  moveTo({50, 12});
  EXPECT_EQ(pixel(50, 2), RGB(200, 200, 200));
  EXPECT_EQ(button->BackColor(), 16777215u);
  EXPECT_EQ(button->colors().FaceColor, kWhite);
}

TEST_F(ButtonPaint, FocusRectangleIsDottedInsideTheFace) {
  button->setCaption(QString());
  widget()->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(button->HasFocus());
  EXPECT_EQ(button->FocusRect(), (RECT{3, 3, 102, 22}));
  EXPECT_EQ(pixel(3, 3), 0u);  // white inverted
  EXPECT_EQ(pixel(4, 3), kWhite);
}

TEST_F(ButtonPaint, HeightZeroPaintsNothing) {
  SetPixelV(button->hDC(), 3, 3, RGB(1, 2, 3));
  widget()->setGeometry(20, 20, 105, 0);
  button->PaintButton(ctlAButton::StateDown, true);
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);
}

// Held down with the focus, the caption moves onto the dotted focus frame's bottom row: its
// access-key underline must stay whole there, not be inverted into dots.
TEST_F(ButtonPaint, TheAccessKeyUnderlineStaysWholeWhileAFocusedButtonIsDown) {
  button->setCaption(QStringLiteral("开始搜索(&S)"));
  const auto dark = [](COLORREF c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 100; };
  button->PaintButton(ctlAButton::StateDown, true);
  const RECT r = button->PressedCaptionRect();
  std::vector<std::pair<int, int>> ink;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (dark(pixel(x, y))) ink.emplace_back(x, y);
  const int frameRow = button->FocusRect().bottom - 1;
  ASSERT_TRUE(std::any_of(ink.begin(), ink.end(), [&](const auto& p) { return p.second == frameRow; }))
      << "the pressed caption does not reach the focus frame here";

  widget()->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return button->HasFocus(); }));
  button->PaintButton(ctlAButton::StateDown, true);
  for (const auto& [x, y] : ink) EXPECT_TRUE(dark(pixel(x, y))) << x << ", " << y;
}
