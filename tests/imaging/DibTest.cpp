// SPDX-License-Identifier: MIT
// The DIB class: creation, saving and loading as BMP, rendering with opacity, scaling, copying.
#include "PngWriter.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/mdlParsers.h"
#include "platform/drawing/Drawing.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Writes one 32-bit value to every pixel. This relies on 32-bit rows having no padding, so the
// pixels are contiguous.
void fill(cls32bppDIB& dib, std::uint32_t pixel) {
  for (int i = 0; i < dib.Width() * dib.Height(); ++i) reinterpret_cast<std::uint32_t*>(dib.BitsPointer())[i] = pixel;
}
}  // namespace

// The height is taken as an absolute value: the scan width is 3 × 4 = 12, and byte 23 is the last
// of 12 × 2 bytes and reads zero. A zero height fails and releases the previous image, and a
// negative width fails.
TEST(Dib, InitializeTakesAbsoluteHeightAndRefusesZero) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.InitializeDIB(3, -2));
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.ScanWidth(), 12);
  EXPECT_EQ(dib.BitsPointer()[23], 0);
  EXPECT_FALSE(dib.InitializeDIB(3, 0));
  EXPECT_FALSE(dib.handle());
  EXPECT_FALSE(dib.InitializeDIB(-1, 2));
}

TEST(Dib, SavedBmpLoadsBackWithTypeByAlpha) {
  struct Case { std::uint32_t pixel; bool alpha; int type; };
  // 0x80402010 is stored as blue 0x10, green 0x20, red 0x40 and alpha 0x80. Every colour is at or
  // below alpha, so the reload gives type 7; with alpha 0 it gives type 1.
  for (const Case& k : {Case{0x80402010u, true, 7}, Case{0x00402010u, false, 1}}) {
    cls32bppDIB dib;
    ASSERT_TRUE(dib.InitializeDIB(5, 4));
    fill(dib, k.pixel);
    QByteArray bmp;
    ASSERT_TRUE(dib.SaveToStream(bmp));
    // The file is a 54-byte header with no palette, followed by 5 × 4 pixels of 4 bytes each, 134
    // bytes in all.
    EXPECT_EQ(bmp.size(), 5 * 4 * 4 + 54);
    EXPECT_TRUE(bmp.startsWith("BM"));
    cls32bppDIB back;
    ASSERT_TRUE(back.LoadPicture_Stream(bmp));
    EXPECT_EQ(back.Width(), 5);
    EXPECT_EQ(back.Height(), 4);
    EXPECT_EQ(back.Alpha(), k.alpha);
    EXPECT_EQ(back.ImageType(), k.type);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(back.BitsPointer()), 80), bmp.mid(54));
    QByteArray original;
    // The original bytes are kept only when the last argument of the load is true.
    EXPECT_FALSE(back.GetOrginalFormat(original));
    ASSERT_TRUE(back.LoadPicture_Stream(bmp, 0, 0, 0, 0, true));
    EXPECT_TRUE(back.GetOrginalFormat(original));
    EXPECT_EQ(original, bmp);
    EXPECT_FALSE(back.LoadPicture_Stream(bmp.left(56)));  // 56 bytes are too few for any image
    EXPECT_FALSE(back.handle());
  }
  // Saving an empty DIB fails and also empties the output.
  QByteArray out("x");
  EXPECT_FALSE(cls32bppDIB().SaveToStream(out));
  EXPECT_TRUE(out.isEmpty());
}

TEST(Dib, RenderBlendsAtTheOpacityAndZeroDrawsNothing) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.InitializeDIB(2, 2));
  fill(dib, 0x00FFFFFFu);  // white, no alpha
  struct Case { int opacity; int expected; };
  // The DIB is white drawn over black. At 80, 255 × 80 / 100 = 204, and at 70 it is 178.5,
  // truncated to 178. At -30 the result is 76, as for 30. At 200 it is 255, the same as at 100,
  // and at 150 the expected value is 128.
  for (const Case& k : {Case{100, 255}, Case{200, 255}, Case{80, 204}, Case{70, 178}, Case{-30, 76}, Case{150, 128}}) {
    // A fresh black target for each case keeps one blend from adding to the next.
    HBITMAP target = Bitmap::create(4, 4);
    MemoryDC dc;
    SelectObject(dc, target);
    ASSERT_TRUE(dib.Render(dc, 1, 1, 0, 0, k.opacity)) << k.opacity;
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(k.expected, k.expected, k.expected)) << k.opacity;
    // The 2 × 2 image drawn at (1, 1) leaves (0, 0) untouched.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0u);
  }
  MemoryDC dc;
  EXPECT_TRUE(dib.Render(dc, 0, 0, 0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 0), 0u);
  EXPECT_FALSE(cls32bppDIB().Render(dc));
  EXPECT_FALSE(dib.Render(nullptr));
}

TEST(Dib, ScaleImageModes) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.InitializeDIB(100, 50));
  struct Case { int mode, w, h; };
  // The source is 100 × 50 and the box is 300 × 300. Mode 0 gives 300 × 150 with the aspect kept,
  // modes 1 and 3 give 100 × 50, and mode 2 gives 300 × 300.
  for (const Case& k : {Case{0, 300, 150}, Case{1, 100, 50}, Case{2, 300, 300}, Case{3, 100, 50}}) {
    int w = -1, h = -1;
    dib.ScaleImage(300, 300, w, h, k.mode);
    EXPECT_EQ(w, k.w) << k.mode;
    EXPECT_EQ(h, k.h) << k.mode;
  }
  // An empty DIB leaves the output sizes as they were.
  int w = 7, h = 7;
  cls32bppDIB().ScaleImage(300, 300, w, h, 0);
  EXPECT_EQ(w, 7);
}

TEST(Dib, CopyAndOwnDcAndFileSaving) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.InitializeDIB(2, 1));
  fill(dib, 0xFF010203u);
  dib.setAlpha(true);
  dib.setImageType(imaging::ImageKind::PremultipliedBitmap);
  cls32bppDIB copy;
  dib.CopyImageTo(&copy);
  EXPECT_EQ(copy.Width(), 2);
  // 0xFF010203 is stored as bytes 03 02 01 FF, so byte 4 is the second pixel's blue, 3.
  EXPECT_EQ(copy.BitsPointer()[4], 3);
  EXPECT_TRUE(copy.Alpha());
  EXPECT_EQ(copy.ImageType(), 7);
  dib.setManageOwnDC(true);
  // With its own DC managed, the DIB hands out a DC holding its bitmap when asked with true.
  // Asking with false returns null.
  HDC held = dib.LoadDIBinDC(true);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->bitmap, dib.handle());
  EXPECT_EQ(dib.LoadDIBinDC(false), nullptr);
  EXPECT_TRUE(dib.Render(MemoryDC(), 0, 0));

  suite::test::TempDir dir;
  const QString path = dir.file("saved.bmp");
  ASSERT_TRUE(dib.SaveToFile(path));
  platform::testing::ScriptedMessageBoxes boxes;
  // The scripted answer No refuses the overwrite, so the save with the prompt enabled returns
  // false after showing one box.
  boxes.answer({vbNo});
  EXPECT_FALSE(dib.SaveToFile(path, true));
  ASSERT_EQ(boxes.shown().size(), 1);
  EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Overwrite current file?"));
  EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Overwrite Confirmation"));
  EXPECT_EQ(boxes.shown()[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
  EXPECT_TRUE(dib.SaveToFile(path, false));
  cls32bppDIB back;
  ASSERT_TRUE(back.LoadPicture_File(path));
  // The pixels saved have alpha 0xFF with every colour byte below it, so the file reloads as type
  // 7.
  EXPECT_EQ(back.ImageType(), 7);
  EXPECT_FALSE(back.LoadPicture_File(dir.file("missing.bmp")));
}

TEST(Dib, RegionFromAlphaCoversOpaqueRuns) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.InitializeDIB(4, 2));
  auto* px = reinterpret_cast<std::uint32_t*>(dib.BitsPointer());
  // Rows are stored bottom-up, so indices 0 to 3 are the bottom row (y = 1 from the top) and
  // indices 4 to 7 are the top row.
  px[0] = px[1] = 0xFF000000u;  // bottom row, x 0 and 1
  px[4 + 3] = 0x10000000u;      // top row, x 3
  EXPECT_FALSE(mdlParsers::RegionFromAlpha(cls32bppDIB()));
  HRGN whole = mdlParsers::RegionFromAlpha(dib);  // no Alpha: the rectangle
  EXPECT_TRUE(PtInRegion(whole, 2, 0));
  dib.setAlpha(true);
  // With the alpha flag set, any non-zero alpha counts as inside the region: even 0x10 at the top
  // right does. A DIB whose alpha bytes are all zero gives no region.
  HRGN rgn = mdlParsers::RegionFromAlpha(dib);
  EXPECT_TRUE(PtInRegion(rgn, 0, 1));
  EXPECT_TRUE(PtInRegion(rgn, 1, 1));
  EXPECT_FALSE(PtInRegion(rgn, 2, 1));
  EXPECT_TRUE(PtInRegion(rgn, 3, 0));
  EXPECT_FALSE(PtInRegion(rgn, 0, 0));
  fill(dib, 0);
  EXPECT_FALSE(mdlParsers::RegionFromAlpha(dib));
}
