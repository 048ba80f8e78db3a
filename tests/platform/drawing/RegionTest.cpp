// SPDX-License-Identifier: MIT
// Regions cover the pixels their shapes fill, and combine by OR and DIFF.
#include "Canvas.h"

#include <gtest/gtest.h>

using namespace platform;
using suite::test::Canvas;

// Checks that regions match the pixels the drawing code fills. A rectangle region leaves out its
// right and bottom edges. Ellipse and rounded-rectangle regions agree pixel for pixel with the
// same shapes painted on a canvas. CombineRgn reports whether its result is empty, one rectangle
// or more complex. Each test creates its regions directly and queries them with PtInRegion,
// GetRgnBox or EqualRgn.
TEST(Regions, RectangleExcludesRightAndBottom) {
  HRGN r = CreateRectRgn(1, 2, 4, 5);
  EXPECT_TRUE(PtInRegion(r, 1, 2));
  EXPECT_TRUE(PtInRegion(r, 3, 4));
  EXPECT_FALSE(PtInRegion(r, 4, 4));
  EXPECT_FALSE(PtInRegion(r, 3, 5));
  RECT box;
  EXPECT_EQ(GetRgnBox(r, box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{1, 2, 4, 5}));
}

TEST(Regions, EllipseAndRoundRectCoverWhatTheShapesFill) {
  struct Case { bool ellipse; int l, t, r, b, w, h; };
  for (const Case& k : {Case{true, 0, 0, 17, 11, 0, 0}, Case{false, 1, 1, 30, 20, 7, 7}, Case{false, 0, 0, 9, 9, 2, 2}}) {
    Canvas c(32, 24, 0);
    SelectObject(c.dc(), GetStockPen(NULL_PEN));
    SelectObject(c.dc(), CreateSolidBrush(RGB(255, 255, 255)));
    // With a null pen the shape is one pixel smaller; ask for one more.
    HRGN rgn;
    if (k.ellipse) {
      Ellipse(c.dc(), k.l, k.t, k.r + 1, k.b + 1);
      rgn = CreateEllipticRgn(k.l, k.t, k.r, k.b);
    } else {
      RoundRect(c.dc(), k.l, k.t, k.r + 1, k.b + 1, k.w, k.h);
      rgn = CreateRoundRectRgn(k.l, k.t, k.r, k.b, k.w, k.h);
    }
    // Every pixel of the 32 × 24 canvas must agree: it is inside the region exactly where the
    // white brush painted over the zero-coloured background.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(PtInRegion(rgn, x, y), c.at(x, y) == RGB(255, 255, 255)) << x << "," << y;
  }
}

TEST(Regions, CombineOrAndDiffAndRectangleLists) {
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateEllipticRgn(2, 2, 8, 8);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  // The ellipse punches a hole in the square, so the difference is no single rectangle. OR-ing the
  // ellipse back fills the hole and gives the plain square again.
  EXPECT_EQ(CombineRgn(out, a, b, RGN_DIFF), COMPLEXREGION);
  EXPECT_FALSE(PtInRegion(out, 5, 5));
  EXPECT_TRUE(PtInRegion(out, 0, 0));
  EXPECT_EQ(CombineRgn(out, out, b, RGN_OR), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(out, a));
  // The ellipse lies wholly inside the square, so removing the square leaves nothing.
  EXPECT_EQ(CombineRgn(out, b, a, RGN_DIFF), NULLREGION);
  // (0,0)-(3,1) covers x 0 to 2 only, so (3,0) falls in the gap before (5,0)-(6,1).
  HRGN list = ExtCreateRegion({{0, 0, 3, 1}, {5, 0, 6, 1}, {0, 1, 6, 2}, {4, 4, 4, 9}});
  EXPECT_TRUE(PtInRegion(list, 2, 0));
  EXPECT_FALSE(PtInRegion(list, 3, 0));
  EXPECT_TRUE(PtInRegion(list, 5, 1));
  EXPECT_FALSE(PtInRegion(list, 4, 4));  // an empty rectangle adds nothing
  // A null source region makes the combination fail with RGN_ERROR.
  EXPECT_EQ(CombineRgn(out, nullptr, a, RGN_OR), RGN_ERROR);
}
