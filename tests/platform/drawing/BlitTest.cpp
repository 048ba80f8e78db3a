// SPDX-License-Identifier: MIT
// Copies, stretches, alpha blending and transparent copies between contexts.
#include "Canvas.h"

#include <gtest/gtest.h>

using namespace platform;
using suite::test::Canvas;

TEST(AlphaBlend, ConstantAlphaOfTheDibOpacities) {
  // Opacity 100, 80, 70 and 30 percent give constant alphas 255, 204, 178 and 76.
  for (int ca : {255, 204, 178, 76, 0}) {
    // The destination is black and the source white, so each channel of the result is 255 × ca /
    // 255, which is the constant alpha itself.
    Canvas dst(4, 4, 0);
    Canvas src(4, 4, RGB(255, 255, 255));
    // The fields are operation, flags, constant alpha and alpha format. With no AC_SRC_ALPHA, the
    // source's own alpha byte plays no part.
    ASSERT_TRUE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 4, 4, {AC_SRC_OVER, 0, std::uint8_t(ca), 0}));
    EXPECT_EQ(dst.at(1, 1), RGB(ca, ca, ca)) << ca;
  }
}

TEST(AlphaBlend, PerPixelAlphaIsPremultipliedSourceOver) {
  Canvas dst(2, 1, RGB(255, 255, 255));
  Canvas src(2, 1, 0);
  src.bitmap().setPixel(0, 0, 0x80404040u);  // alpha 128, channels 64 (premultiplied)
  src.bitmap().setPixel(1, 0, 0x00000000u);  // fully transparent
  ASSERT_TRUE(AlphaBlend(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 2, 1, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}));
  EXPECT_EQ(dst.raw(0, 0), 0x80BFBFBFu);  // 64 + 255 × 127 / 255; alpha 128 + 0
  EXPECT_EQ(dst.at(1, 0), RGB(255, 255, 255));
  // With constant alpha 204 the source is scaled first: alpha 102, channels 51.
  Canvas dst2(1, 1, RGB(255, 255, 255));
  ASSERT_TRUE(AlphaBlend(dst2.dc(), 0, 0, 1, 1, src.dc(), 0, 0, 1, 1, {AC_SRC_OVER, 0, 204, AC_SRC_ALPHA}));
  // Alpha 102 leaves 255 × (255 − 102) / 255 = 153 of the white background, and the source's 51 is
  // added to it.
  EXPECT_EQ(dst2.at(0, 0), RGB(51 + 153, 51 + 153, 51 + 153));
}

TEST(AlphaBlend, RefusesSourceOutsideItsBitmapAndStretchesByNearest) {
  Canvas dst(4, 4, 0);
  Canvas src(2, 2, RGB(255, 255, 255));
  // A width of 3 runs past the 2-pixel-wide source. The next call fails too, because its
  // destination width is zero.
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 3, 2, {}));
  EXPECT_FALSE(AlphaBlend(dst.dc(), 0, 0, 0, 4, src.dc(), 0, 0, 2, 2, {}));
  src.bitmap().setPixel(1, 1, 0);
  EXPECT_TRUE(AlphaBlend(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, 2, 2, {}));
  // Each source pixel covers a 2×2 block. Destination (1,1) maps to source (0,0), which is white,
  // while (2,2) and (3,3) map to source (1,1), which was set to black.
  EXPECT_EQ(dst.at(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(dst.at(2, 2), 0u);
  EXPECT_EQ(dst.at(3, 3), 0u);
}

TEST(Blits, CopyClipsAndRasterOperationsApply) {
  Canvas dst(4, 4, 0);
  Canvas src(4, 4, RGB(10, 20, 30));
  // The 4×4 copy placed at (2,2) is clipped to the destination's last 2×2 pixels, so (1,3) stays
  // black.
  ASSERT_TRUE(BitBlt(dst.dc(), 2, 2, 4, 4, src.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(dst.at(3, 3), RGB(10, 20, 30));
  EXPECT_EQ(dst.at(1, 3), 0u);
  // SRCINVERT XORs source into destination: at (3,3) the colour XORed with itself gives 0, and at
  // (0,0) black XORed with the colour gives the colour.
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 4, 4, src.dc(), 0, 0, SRCINVERT));
  EXPECT_EQ(dst.at(3, 3), 0u);
  EXPECT_EQ(dst.at(0, 0), RGB(10, 20, 30));
  // DSTINVERT reads no source, so a null context is passed; each channel becomes 255 minus itself,
  // for example 255 − 10 = 245.
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, nullptr, 0, 0, DSTINVERT));
  EXPECT_EQ(dst.at(0, 0), RGB(245, 235, 225));
  EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, 0x00F00021 /* PATCOPY */));
}

TEST(Blits, OverlappingCopyWithinOneBitmap) {
  Canvas c(4, 1, 0);
  for (int x = 0; x < 4; ++x) SetPixelV(c.dc(), x, 0, RGB(x, 0, 0));
  // The copy reads as if from a snapshot: (3,0) gets the original value of (2,0), not the value
  // just written into (2,0).
  ASSERT_TRUE(BitBlt(c.dc(), 1, 0, 3, 1, c.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(c.at(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(c.at(3, 0), RGB(2, 0, 0));
}

TEST(Blits, StretchMirrorsAndHalftoneAverages) {
  Canvas src(2, 1, 0);
  SetPixelV(src.dc(), 1, 0, RGB(255, 255, 255));
  Canvas dst(4, 1, RGB(1, 1, 1));
  // Doubling the width repeats each source pixel, so destination pixels 0–1 are black and 2–3 are
  // white.
  ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(dst.at(1, 0), 0u);
  EXPECT_EQ(dst.at(2, 0), RGB(255, 255, 255));
  // A negative width with its origin at x = 3 fills the destination right to left, so source pixel
  // 0 lands at x = 3 and source pixel 1 at x = 0.
  ASSERT_TRUE(StretchBlt(dst.dc(), 3, 0, -4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY));  // mirrored
  EXPECT_EQ(dst.at(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(dst.at(3, 0), 0u);
  Canvas one(1, 1, 0);
  SetStretchBltMode(one.dc(), HALFTONE);
  // HALFTONE mode averages the black and white source pixels into the single destination pixel: (0
  // + 255) / 2 rounds to 128.
  ASSERT_TRUE(StretchBlt(one.dc(), 0, 0, 1, 1, src.dc(), 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(one.at(0, 0), RGB(128, 128, 128));
}

TEST(Blits, TransparentCopyLeavesKeyColourOut) {
  Canvas src(2, 1, RGB(255, 0, 255));
  SetPixelV(src.dc(), 1, 0, RGB(1, 2, 3));
  Canvas dst(4, 2, RGB(9, 9, 9));
  // The 2×1 source is stretched over 4×2. Its left half is the key colour and is skipped, leaving
  // 9,9,9, while its right half brings 1,2,3.
  ASSERT_TRUE(TransparentBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, 2, 1, RGB(255, 0, 255)));
  EXPECT_EQ(dst.at(0, 0), RGB(9, 9, 9));
  EXPECT_EQ(dst.at(1, 1), RGB(9, 9, 9));
  EXPECT_EQ(dst.at(2, 1), RGB(1, 2, 3));
}
