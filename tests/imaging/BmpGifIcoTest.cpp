// SPDX-License-Identifier: MIT
// BMP alpha analysis and the kit's own BMP decoder, GIF first images and transparency, icon and
// cursor entry choice and transparency, and data that runs out.
#include "DibCompare.h"
#include "ImageFixtures.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/clsBMPParser.h"
#include "imaging/clsGIFParser.h"
#include "platform/drawing/Picture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cstring>

#include <gtest/gtest.h>

using namespace suite::test;

namespace {

// Copies the four bytes of pixel (x, y), counted from the top row, into an array so that a whole
// pixel can be compared in one expectation.
std::array<int, 4> pixelValue(const cls32bppDIB& d, int x, int y) {
  const std::uint8_t* p = dibPixel(d, x, y);
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace

// Each case fills a 4-pixel-wide 32-bit BMP with one pixel value. With all alpha bytes zero, the
// load gives type 1, no alpha and unchanged bytes. Blue 200 above alpha 100 cannot be
// premultiplied, so the kit scales it: 200 × 100 / 255 = 78 and 10 × 100 / 255 = 3, truncated,
// giving type 6. With every colour byte at or below alpha, the bytes are kept as they are and the
// type is 7.
TEST(Bmp, ThirtyTwoBitAlphaAnalysis) {
  struct Case { std::array<std::uint8_t, 4> px; int type; bool alpha; std::array<int, 4> stored; };
  for (const Case& k : {Case{{200, 10, 10, 0}, 1, false, {200, 10, 10, 0}},
                        Case{{200, 10, 10, 100}, 6, true, {78, 3, 3, 100}},
                        Case{{50, 10, 10, 100}, 7, true, {50, 10, 10, 100}}}) {
    // A negative BMP height marks rows stored top-down, so each case is checked in both row
    // orders.
    for (int h : {3, -3}) {
      cls32bppDIB dib;
      ASSERT_TRUE(dib.LoadPicture_Stream(bmp32(4, h, k.px)));
      EXPECT_EQ(dib.ImageType(), k.type);
      EXPECT_EQ(dib.Alpha(), k.alpha);
      const std::uint8_t* p = dibPixel(dib, 1, 1);
      EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), k.stored);
    }
  }
}

// Qt writes the BMP here. Byte 2 of a DIB pixel is red and byte 0 is blue, so the pixel set at (0,
// 0) reads 200 and the filled pixel (2, 1) reads blue 30.
TEST(Bmp, TwentyFourBitLoadsWithoutAlpha) {
  QImage img(3, 2, QImage::Format_RGB888);
  img.fill(QColor(10, 20, 30));
  img.setPixelColor(0, 0, QColor(200, 100, 50));
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(img.save(&buf, "BMP"));
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(bytes));
  EXPECT_EQ(dib.ImageType(), 1);
  EXPECT_FALSE(dib.Alpha());
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dibPixel(dib, 0, 0)[2], 200);
  EXPECT_EQ(dibPixel(dib, 2, 1)[0], 30);
  cls32bppDIB none;
  // Bytes without any recognised signature make the load return false.
  EXPECT_FALSE(none.LoadPicture_Stream(QByteArray(100, 'x')));
}

TEST(Bmp, KitDecoderGivesThePlatformLoadersPixels) {
  // The depths, bit fields and run-length files that the kit decodes itself, bottom-up and (where
  // the format allows) top-down, against the platform picture loader's decoding of the same bytes.
  auto topDown = [](QByteArray bmp) {
    // The BMP height sits at byte 22: 14 bytes of file header plus 8 bytes into the info header.
    // Negating it turns bottom-up rows into top-down rows without moving any pixel data.
    const std::int32_t height = qFromLittleEndian<std::int32_t>(bmp.constData() + 22);
    qToLittleEndian(-height, bmp.data() + 22);
    return bmp;
  };
  // A width of 37 leaves every depth with padded rows; for example, 1-bit rows are 5 bytes padded
  // to 8 and 24-bit rows are 111 bytes padded to 112. Run-length files are only tested bottom-up.
  const std::vector<std::pair<const char*, QByteArray>> files = {
      {"1-bit", bmpPattern(37, 23, 1)},          {"4-bit", bmpPattern(37, 23, 4)},
      {"8-bit", bmpPattern(37, 23, 8)},          {"16-bit", bmpPattern(37, 23, 16)},
      {"24-bit", bmpPattern(37, 23, 24)},        {"24-bit top-down", topDown(bmpPattern(37, 23, 24))},
      {"8-bit top-down", topDown(bmpPattern(5, 3, 8))}, {"bit fields 16", bmpBitFields(37, 23, 16)},
      {"RLE8", bmpRle(37, 23, 8)},               {"RLE4", bmpRle(37, 23, 4)},
  };
  for (const auto& [name, bytes] : files) {
    cls32bppDIB ours, platformDecoded;
    ASSERT_TRUE(ours.LoadPicture_Stream(bytes)) << name;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // The same bytes go through the platform picture loader and its conversion to 32 bits. That
    // result is the reference for our decoding.
    ASSERT_TRUE(clsBMPParser().ConvertstdPicTo32bpp(platform::PictureFromBytes({data, std::size_t(bytes.size())}),
                                                    platformDecoded, 8))
        << name;
    EXPECT_EQ(ours.ImageType(), platformDecoded.ImageType()) << name;
    EXPECT_EQ(ours.Alpha(), platformDecoded.Alpha()) << name;
    ASSERT_EQ(ours.Width(), platformDecoded.Width()) << name;
    ASSERT_EQ(ours.Height(), platformDecoded.Height()) << name;
    // A 32-bit scan line is 4 × width bytes, so this range covers every pixel and no padding.
    const std::size_t bytesOfPixels = std::size_t(ours.ScanWidth()) * std::size_t(ours.Height());
    EXPECT_EQ(std::memcmp(ours.BitsPointer(), platformDecoded.BitsPointer(), bytesOfPixels), 0) << name;
  }
}

// The logical screen is 20 × 20, but the first image is 3 × 2 at offset (5, 6). The result takes
// the image's own size, and the second image, which comes after the graphic control extension, is
// not read.
TEST(Gif, FirstImageAtItsOwnSizeEvenOnALargerScreen) {
  const QByteArray data =
      gif(20, 20, gifImage(5, 6, 3, 2, {0, 1, 2, 3, 0, 1}) + gce(0) + gifImage(0, 0, 1, 1, {3}));
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(data));
  EXPECT_EQ(dib.ImageType(), 9);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_FALSE(dib.Alpha());  // the only control extension comes after the first image
  EXPECT_EQ(dibPixel(dib, 0, 0)[2], 255);  // red
  EXPECT_EQ(dibPixel(dib, 2, 0)[0], 255);  // blue
}

// Indices 0, 1, 3, 1 map to red, transparent, white and transparent. Red is stored as blue, green,
// red, alpha = 0, 0, 255, 255.
TEST(Gif, TransparentIndexGivesClearPixelsAndTableColours) {
  const QByteArray data = gif(4, 1, gce(1) + gifImage(0, 0, 4, 1, {0, 1, 3, 1}));
  cls32bppDIB dib;
  ASSERT_TRUE(clsGIFParser().LoadStream(data, dib));
  EXPECT_TRUE(dib.Alpha());
  EXPECT_EQ(dib.ImageType(), 9);
  const std::uint8_t* red = dibPixel(dib, 0, 0);
  EXPECT_EQ((std::array<int, 4>{red[0], red[1], red[2], red[3]}), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(dibPixel(dib, 1, 0)[3], 0);
  EXPECT_EQ(dibPixel(dib, 2, 0)[1], 255);  // white
  EXPECT_EQ(dibPixel(dib, 3, 0)[3], 0);
}

// Each cut ends inside the header, the extension or the image data. The stream is still
// recognised, so the call returns true, but the 1 × 1 image made first is released. A wrong
// version in the signature makes the stream unrecognised, so the call returns false.
TEST(Gif, DataThatRunsOutIsRecognisedWithoutImage) {
  const QByteArray whole = gif(4, 1, gce(1) + gifImage(0, 0, 4, 1, {0, 1, 3, 1}));
  for (int cut : {8, 14, 30, 40}) {
    cls32bppDIB dib;
    dib.InitializeDIB(1, 1);
    EXPECT_TRUE(clsGIFParser().LoadStream(whole.left(cut), dib)) << cut;
    EXPECT_FALSE(dib.handle());
  }
  cls32bppDIB dib;
  EXPECT_FALSE(clsGIFParser().LoadStream(QByteArray("GIF90a") + QByteArray(60, '\0'), dib));
}

TEST(Icon, ChoosesTheEntryNearestTheWantedSize) {
  const QByteArray file = iconFile(1, {{16, 16, 32, entry32(16, 255)}, {32, 32, 32, entry32(32, 128)}});
  cls32bppDIB dib;
  // Neither entry is 48 wide; 32 is the nearer one, and its pixels keep alpha 128 as stored.
  ASSERT_TRUE(dib.LoadPicture_Stream(file));  // asked for 0 × 0: wanted 48 × 48
  EXPECT_EQ(dib.Width(), 32);
  EXPECT_EQ(dib.ImageType(), 8);
  EXPECT_TRUE(dib.Alpha());
  const std::uint8_t* p = dibPixel(dib, 3, 3);
  EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{5, 10, 15, 128}));
  // An exact size match picks the 16 × 16 entry.
  ASSERT_TRUE(dib.LoadPicture_Stream(file, 16, 16));
  EXPECT_EQ(dib.Width(), 16);
  // Only entries smaller than asked: the second pass still picks one.
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(1, {{16, 16, 32, entry32(16, 255)}, {8, 8, 32, entry32(8, 255)}}), 64, 64));
  EXPECT_GT(dib.Width(), 0);
}

TEST(Icon, CursorTypesAndMaskTransparency) {
  cls32bppDIB dib;
  // File type 2 marks a cursor: a 32-bit cursor gives type 12 and a 4-bit cursor gives type 5,
  // while a 4-bit icon gives type 3.
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(2, {{16, 16, 32, entry32(16, 255)}})));
  EXPECT_EQ(dib.ImageType(), 12);
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(2, {{16, 16, 4, entry4(16)}})));
  EXPECT_EQ(dib.ImageType(), 5);
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(1, {{16, 16, 4, entry4(16)}})));
  EXPECT_EQ(dib.ImageType(), 3);
  // The 4-bit entry has no alpha channel, so its transparency comes from its mask. Column 0 is
  // clear, and column 1 is opaque red.
  EXPECT_TRUE(dib.Alpha());
  EXPECT_EQ(dibPixel(dib, 0, 5)[3], 0);  // masked column
  const std::uint8_t* p = dibPixel(dib, 1, 5);
  EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{0, 0, 255, 255}));
  // A directory promising more data than there is is not an icon file.
  QByteArray cut = iconFile(1, {{16, 16, 4, entry4(16)}});
  // Dropping the last 10 bytes leaves the directory's entry pointing past the end of the data.
  cut.chop(10);
  EXPECT_FALSE(dib.LoadPicture_Stream(cut));
}

TEST(Bmp, SixteenBitChannelsReachFullScale) {
  // 5-5-5 pixels: white, red, blue, and green 16 of 31.
  QByteArray px;
  // In 5-5-5 format, green occupies bits 5 to 9, so 0x0200 is green 16. The expected 131 is 16 ×
  // 255 / 31 = 131.6, truncated, and 31 scales to 255.
  for (int v : {0x7FFF, 0x7C00, 0x001F, 0x0200}) le16(px, v);
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(bmpFile(4, 1, 16, 0, {}, px)));
  EXPECT_EQ(dib.ImageType(), 1);
  auto colour = [&](int x) { const auto p = pixelValue(dib, x, 0); return std::array<int, 3>{p[0], p[1], p[2]}; };
  EXPECT_EQ(colour(0), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(colour(1), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(colour(2), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(colour(3), (std::array<int, 3>{0, 131, 0}));
}

TEST(Gif, LowerCaseSignatureLoadsWithAndWithoutTransparency) {
  std::vector<std::uint8_t> indices;
  for (int i = 0; i < 32; ++i) indices.push_back(std::uint8_t(i % 4));  // red, green, blue, white
  for (const QByteArray& body : {gifImage(0, 0, 8, 4, indices), gce(1) + gifImage(0, 0, 8, 4, indices)}) {
    QByteArray data = gif(8, 4, body);
    // The first 6 bytes are the signature; writing it in lower case must not stop the load.
    data.replace(0, 6, "gif89a");
    cls32bppDIB dib;
    ASSERT_TRUE(dib.LoadPicture_Stream(data));
    EXPECT_EQ(dib.ImageType(), 9);
    EXPECT_EQ(dibPixel(dib, 0, 0)[2], 255);  // red
    EXPECT_EQ(dibPixel(dib, 2, 0)[0], 255);  // blue
    // 0x21 introduces a GIF extension, so only the body that begins with the control extension
    // should give alpha.
    EXPECT_EQ(dib.Alpha(), body.startsWith('\x21'));
    if (dib.Alpha()) {
      EXPECT_EQ(dibPixel(dib, 1, 0)[3], 0);  // index 1 is the transparent one
    }
  }
}

TEST(Icon, SecondPassTieKeepsTheEntryMetFirstFromTheLast) {
  // Two entries smaller than asked with equal scores: the walk from the last entry meets the
  // second one first and keeps it.
  const QByteArray file = iconFile(1, {{16, 16, 32, entry32(16, 255)}, {16, 16, 32, entry32(16, 128)}});
  cls32bppDIB dib;
  // Asking for 64 × 64 leaves both 16 × 16 entries below the wanted size. The second entry, with
  // alpha 128, is kept.
  ASSERT_TRUE(dib.LoadPicture_Stream(file, 64, 64));
  EXPECT_EQ(dibPixel(dib, 0, 0)[3], 128);
}
