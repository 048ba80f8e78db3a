// SPDX-License-Identifier: MIT
// Pixel semantics of lines, fills, frames, shapes, gradients and the focus rectangle.
#include "Canvas.h"

#include <gtest/gtest.h>

using namespace platform;
using suite::test::Canvas;

namespace {
// Pins the pixel rules of lines, rectangle fills and frames, ellipses, rounded rectangles,
// gradient fills, the focus rectangle and colour translation. Each test uses a small fresh Canvas
// and reads it back through at() as a COLORREF, or through raw() as the stored 32-bit word.
// Canvases made without a background colour are expected to start white, so white marks an
// untouched pixel. countColour tallies exact matches of one colour and backs most of the size
// checks.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The scan gives an exact count, so one check catches both a wrong size and stray pixels anywhere
// on the bitmap.
int countColour(const Canvas& c, COLORREF colour) {
  int n = 0;
  for (int y = 0; y < c.bitmap().height(); ++y)
    for (int x = 0; x < c.bitmap().width(); ++x) n += c.at(x, y) == colour;
  return n;
}
}  // namespace

TEST(Lines, EndPointIsNotPaintedInAnyDirection) {
  struct Case { int x0, y0, x1, y1, painted; };
  // Each case gives the number of pixels painted. A 5-long horizontal, reversed or diagonal line
  // paints 5 because the end point is left off. The vertical line from y 0 to y 7 paints 7, and a
  // zero-length line paints none.
  for (const Case& k : {Case{1, 1, 6, 1, 5}, Case{6, 1, 1, 1, 5}, Case{2, 0, 2, 7, 7}, Case{0, 0, 5, 5, 5},
                        Case{5, 5, 5, 5, 0}}) {
    Canvas c(10, 10);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HPEN old = SelectObject(c.dc(), pen);
    MoveToEx(c.dc(), k.x0, k.y0);
    LineTo(c.dc(), k.x1, k.y1);
    SelectObject(c.dc(), old);
    EXPECT_EQ(countColour(c, kRed), k.painted) << k.x0 << "," << k.y0 << " -> " << k.x1 << "," << k.y1;
    EXPECT_EQ(c.at(k.x1, k.y1), kWhite);
    if (k.painted) {
      EXPECT_EQ(c.at(k.x0, k.y0), kRed);
    }
    // LineTo leaves the current position at its end point, even when it painted nothing.
    EXPECT_EQ(c.dc()->position.x, k.x1);
  }
}

TEST(Lines, TwoPixelPenPaintsTwoRows) {
  Canvas c(10, 10);
  SelectObject(c.dc(), CreatePen(PS_SOLID, 2, kRed));
  MoveToEx(c.dc(), 2, 5);
  LineTo(c.dc(), 7, 5);
  // A 2 × 2 square from (-1, -1) at each of the points 2 to 6.
  EXPECT_EQ(countColour(c, kRed), 12);
  // The overlapping squares cover x 1 to 6 on rows 4 and 5, so 6 × 2 = 12 pixels. Column 7 and row
  // 6 stay white.
  EXPECT_EQ(c.at(1, 4), kRed);
  EXPECT_EQ(c.at(6, 5), kRed);
  EXPECT_EQ(c.at(7, 5), kWhite);
  EXPECT_EQ(c.at(2, 6), kWhite);
}

TEST(Fills, RightAndBottomEdgesAreOutsideAndAlphaIsZero) {
  Canvas c(8, 8);
  FillRect(c.dc(), {2, 3, 5, 6}, CreateSolidBrush(kRed));
  // Columns 2 to 4 by rows 3 to 5 give 3 × 3 = 9 pixels.
  EXPECT_EQ(countColour(c, kRed), 9);
  EXPECT_EQ(c.at(4, 5), kRed);
  EXPECT_EQ(c.at(5, 5), kWhite);
  EXPECT_EQ(c.at(4, 6), kWhite);
  EXPECT_EQ(c.raw(2, 3), 0x00FF0000u);  // blue, green, red = 255, alpha 0
  // Memory is bottom-up: screen row 3 of 8 is memory row 4.
  EXPECT_EQ(c.bitmap().bits()[4 * 8 * 4 + 2 * 4 + 2], 255);
}

TEST(Fills, FrameRectPaintsTheInsideBorderOnly) {
  Canvas c(8, 8);
  FrameRect(c.dc(), {1, 1, 5, 4}, CreateSolidBrush(kRed));
  EXPECT_EQ(countColour(c, kRed), 10);  // 4 + 4 + 1 + 1
  // (4,3) is the frame's bottom-right corner at right - 1 and bottom - 1. (5,1), just right of the
  // frame, is outside it.
  EXPECT_EQ(c.at(4, 3), kRed);
  EXPECT_EQ(c.at(2, 2), kWhite);
  EXPECT_EQ(c.at(5, 1), kWhite);
}

TEST(Fills, RectangleWithNullPenIsOnePixelSmaller) {
  Canvas c(8, 8);
  SelectObject(c.dc(), GetStockPen(NULL_PEN));
  SelectObject(c.dc(), CreateSolidBrush(kRed));
  // With no pen the fill covers 0 to 2 in each direction, so 3 × 3 = 9 pixels.
  Rectangle(c.dc(), 0, 0, 4, 4);
  EXPECT_EQ(countColour(c, kRed), 9);
}

TEST(Shapes, EllipseStaysInsideItsBoxAndIsSymmetric) {
  Canvas c(20, 14);
  SelectObject(c.dc(), CreatePen(PS_SOLID, 1, kRed));
  SelectObject(c.dc(), CreateSolidBrush(RGB(0, 0, 255)));
  Ellipse(c.dc(), 2, 2, 18, 12);
  // Outside the box every pixel stays white. The picture must also mirror x against 19 - x across
  // the 20-wide canvas, and y against 13 - y across its 14 rows.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inBox = x >= 2 && x < 18 && y >= 2 && y < 12;
      if (!inBox) {
        EXPECT_EQ(c.at(x, y), kWhite) << x << "," << y;
      }
      EXPECT_EQ(c.at(x, y), c.at(19 - x, y)) << x << "," << y;
      EXPECT_EQ(c.at(x, y), c.at(x, 13 - y)) << x << "," << y;
    }
  EXPECT_EQ(c.at(2, 7), kRed);  // outline at the box's left edge
  EXPECT_EQ(c.at(10, 7), RGB(0, 0, 255));
  // (2,2) is a corner of the box but lies outside the curve, so it stays white.
  EXPECT_EQ(c.at(2, 2), kWhite);  // corner outside the curve
}

TEST(Shapes, RoundRectOutlineWithHollowBrushLeavesInside) {
  Canvas c(12, 12);
  SelectObject(c.dc(), CreatePen(PS_SOLID, 1, kRed));
  SelectObject(c.dc(), GetStockBrush(NULL_BRUSH));
  // The 11 × 11 box puts the outline on rows and columns 0 and 10. The hollow brush leaves the
  // middle white, and the rounding cuts off the corner (0,0).
  RoundRect(c.dc(), 0, 0, 11, 11, 4, 4);
  EXPECT_EQ(c.at(5, 0), kRed);
  EXPECT_EQ(c.at(10, 5), kRed);
  EXPECT_EQ(c.at(5, 10), kRed);
  EXPECT_EQ(c.at(11, 5), kWhite);
  EXPECT_EQ(c.at(0, 0), kWhite);
  EXPECT_EQ(c.at(5, 5), kWhite);
}

TEST(Gradients, HorizontalAndVerticalInterpolateSixteenBitChannels) {
  Canvas c(256, 256);
  TRIVERTEX v[2];
  v[0] = {0, 0, 0, 0, 0, 0};
  // Channels are 16-bit. Over 256 pixels red runs from 0 to 0xFF00 and green from 0 to 0x8000. At
  // x 128, red is 0x7F80, which is 127 in 8 bits, and green is 0x4000, which is 64.
  v[1] = {256, 256, 0xFF00, 0x8000, 0, 0};
  GRADIENT_RECT r{0, 1};
  ASSERT_TRUE(GradientFill(c.dc(), v, 2, &r, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(c.at(0, 10), RGB(0, 0, 0));
  EXPECT_EQ(c.at(128, 10), RGB(127, 64, 0));
  // The last pixel is 255/256 of the way along. 0xFF00 × 255 / 256 gives 254, and 0x8000 × 255 /
  // 256 gives 127.
  EXPECT_EQ(c.at(255, 10), RGB(254, 127, 0));
  // A horizontal gradient is constant down each column.
  EXPECT_EQ(c.at(255, 200), c.at(255, 10));
  ASSERT_TRUE(GradientFill(c.dc(), v, 2, &r, 1, GRADIENT_FILL_RECT_V));
  EXPECT_EQ(c.at(200, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.at(10, 128), RGB(127, 64, 0));
  // Vertices given lower-right first still run from vertex colour to vertex colour along the axis.
  TRIVERTEX swapped[2] = {v[1], v[0]};
  ASSERT_TRUE(GradientFill(c.dc(), swapped, 2, &r, 1, GRADIENT_FILL_RECT_V));
  EXPECT_EQ(c.at(10, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.at(10, 255), RGB(254, 127, 0));
  // Index 2 is past the two vertices given, so the call fails.
  GRADIENT_RECT bad{0, 2};
  EXPECT_FALSE(GradientFill(c.dc(), v, 2, &bad, 1, GRADIENT_FILL_RECT_V));
}

TEST(FocusRect, InvertsDottedFrameAndTwiceRestores) {
  Canvas c(10, 10);
  const RECT rc{1, 1, 9, 7};
  // The dots alternate along the frame starting on its corner, and each dot is an inversion, so
  // white turns black.
  DrawFocusRect(c.dc(), rc);
  EXPECT_EQ(c.at(2, 2), kWhite);   // inside untouched
  EXPECT_EQ(c.at(1, 1), 0u);       // a dot, inverted to black
  EXPECT_EQ(c.at(2, 1), kWhite);   // the gap beside it
  EXPECT_EQ(c.at(9, 1), kWhite);   // right edge outside
  // Inverting the same dots a second time restores all 100 pixels to white.
  DrawFocusRect(c.dc(), rc);
  EXPECT_EQ(countColour(c, kWhite), 100);
}

TEST(Colours, SystemColoursTranslateAndBadFormsFail) {
  COLORREF out = 1;
  // The test expects this system-colour form to translate to GetSysColor(COLOR_BTNFACE). A plain
  // RGB value passes through unchanged.
  EXPECT_TRUE(OleTranslateColor(0x8000000F, &out));
  EXPECT_EQ(out, GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(OleTranslateColor(RGB(1, 2, 3), &out));
  EXPECT_EQ(out, RGB(1, 2, 3));
  out = 7;
  // Two other forms are refused, and a failed call leaves out as it was.
  EXPECT_FALSE(OleTranslateColor(0x800000FF, &out));
  EXPECT_FALSE(OleTranslateColor(0x40000000, &out));
  EXPECT_EQ(out, 7u);
  // The memory DC gives back the requested colour unchanged.
  EXPECT_EQ(GetNearestColor(MemoryDC(), RGB(13, 200, 7)), RGB(13, 200, 7));
}
