// SPDX-License-Identifier: MIT
// PNG reader rules beyond the conformance set: recognition, CRCs, ancillary chunks, keys,
// conversion, filters, truncation, and the writer.
#include "DibCompare.h"
#include "PngWriter.h"
#include "imaging/clsPNGParser.h"

#include <QtEndian>

#include <zlib.h>

#include <gtest/gtest.h>

using suite::test::buildPng;
using suite::test::dibPixel;
using suite::test::PngSpec;

namespace {
// Keeps PngSpec's defaults of depth 8 and colour type 6, so samples go four per pixel: red, green,
// blue, alpha.
PngSpec rgba(int w, int h, std::vector<std::uint16_t> samples) {
  PngSpec s;
  s.width = w;
  s.height = h;
  s.samples = std::move(samples);
  return s;
}
}  // namespace

TEST(PngParser, RgbaPixelIsPremultipliedAndTrnsHasNoEffect) {
  PngSpec s = rgba(1, 1, {200, 100, 50, 128});
  s.trns = QByteArray("\0\1\0\2\0\3", 6);
  cls32bppDIB dib;
  ASSERT_TRUE(clsPNGParser().LoadStream(buildPng(s), dib));
  const std::uint8_t* p = dibPixel(dib, 0, 0);
  // Stored as premultiplied blue, green, red, alpha: 50·128/255 ≈ 25, 100·128/255 ≈ 50 and
  // 200·128/255 ≈ 100.
  EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{25, 50, 100, 128}));
  EXPECT_TRUE(dib.Alpha());
}

TEST(PngParser, GreyKeyMakesWhiteTransparentAndRgbIsOpaqueWithAlpha) {
  PngSpec s;
  s.width = 2;
  s.depth = 1;
  s.colorType = 0;
  s.samples = {0, 1};
  // A 1-bit grey key of 1 marks the white pixel (sample 1) as transparent.
  s.trns = QByteArray("\0\1", 2);
  cls32bppDIB dib;
  ASSERT_TRUE(clsPNGParser().LoadStream(buildPng(s), dib));
  EXPECT_EQ(dibPixel(dib, 0, 0)[3], 255);
  EXPECT_EQ(dibPixel(dib, 1, 0)[3], 0);
  // The transparent pixel's colour is premultiplied to 0.
  EXPECT_EQ(dibPixel(dib, 1, 0)[0], 0);
  PngSpec rgb;
  rgb.colorType = 2;
  rgb.width = 2;
  rgb.samples = {1, 2, 3, 4, 5, 6};
  // Reuses dib, so the RGB load replaces the grey image; its Alpha() is true even though no pixel
  // is translucent.
  ASSERT_TRUE(clsPNGParser().LoadStream(buildPng(rgb), dib));
  EXPECT_TRUE(dib.Alpha());
  EXPECT_EQ(dibPixel(dib, 1, 0)[3], 255);
  // Blue is the first byte, so pixel 1 (samples 4, 5, 6) gives 6.
  EXPECT_EQ(dibPixel(dib, 1, 0)[0], 6);
}

TEST(PngParser, AncillaryChunksChangeNothing) {
  PngSpec s = rgba(2, 2, {1, 2, 3, 4, 50, 60, 70, 255, 0, 0, 0, 0, 255, 255, 255, 9});
  const QByteArray plain = buildPng(s);
  s.extraChunks = {{"gAMA", QByteArray("\0\0\xB1\x8F", 4)}, {"tEXt", "Comment\0hello"}};
  cls32bppDIB a, b;
  clsPNGParser().LoadStream(plain, a);
  clsPNGParser().LoadStream(buildPng(s), b);
  ASSERT_TRUE(b.handle());
  // 16 bytes covers all 2 × 2 pixels at 4 bytes each.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.BitsPointer()), 16),
            QByteArray(reinterpret_cast<const char*>(b.BitsPointer()), 16));
}

TEST(PngParser, RecognisedButBrokenDataGivesTrueAndNoImage) {
  const QByteArray good = buildPng(rgba(3, 3, std::vector<std::uint16_t>(36, 7)));
  const qsizetype idat = good.indexOf("IDAT");
  QByteArray badCrc = good;
  badCrc[good.indexOf("IEND") - 5] = char(badCrc[good.indexOf("IEND") - 5] ^ 0x55);  // last byte of IDAT's CRC
  QByteArray badHeader = good;
  badHeader[24] = 3;  // bit depth 3
  QByteArray badData = good;
  // idat + 4 is the first zlib byte, so idat + 6 is the first deflate byte; 0xFF sets BFINAL and
  // the reserved block type 3.
  badData[idat + 6] = char(0xFF);  // corrupt the deflate stream
  // Keeps the signature, the header and 6 bytes of IDAT data.
  const QByteArray truncated = good.left(idat + 10);
  for (const QByteArray& bytes : {badCrc, badHeader, badData, truncated}) {
    cls32bppDIB dib;
    // Starting from a 2 × 2 image shows that a recognised but failed load clears what dib held.
    dib.InitializeDIB(2, 2);
    // LoadStream returns true because the bytes are a PNG, even though no image results.
    EXPECT_TRUE(clsPNGParser().LoadStream(bytes, dib));
    EXPECT_FALSE(dib.handle());
    EXPECT_FALSE(dib.LoadPicture_Stream(bytes));  // and no other reader is offered it
  }
  cls32bppDIB dib;
  EXPECT_FALSE(clsPNGParser().LoadStream(QByteArray("GIF89a not a png"), dib));
}

TEST(PngParser, UnknownFilterLeavesRowInPlainImagesAndFailsInterlaced) {
  PngSpec s;
  s.colorType = 0;
  s.width = 1;
  s.height = 1;
  s.samples = {9};
  for (int interlace : {0, 1}) {
    s.interlace = interlace;
    QByteArray png = buildPng(s);
    // Re-pack the one row with filter type 7.
    const QByteArray raw("\x07\x09", 2);
    uLongf size = 64;
    QByteArray packed(64, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()), 2, 6);
    packed.truncate(qsizetype(size));
    // Everything from IDAT's length field onward is dropped and rebuilt with the new stream and
    // IEND.
    const qsizetype at = png.indexOf("IDAT") - 4;
    png = png.left(at) + suite::test::pngChunk("IDAT", packed) + suite::test::pngChunk("IEND", {});
    cls32bppDIB dib;
    EXPECT_TRUE(clsPNGParser().LoadStream(png, dib));
    EXPECT_EQ(bool(dib.handle()), interlace == 0);
    if (dib.handle()) {
      // An opaque grey of 9 gives 9 in the blue byte.
      EXPECT_EQ(dib.BitsPointer()[0], 9);
    }
  }
}

TEST(PngParser, HugeDimensionsAreRefusedWithoutAllocating) {
  PngSpec s = rgba(1, 1, {1, 2, 3, 4});
  QByteArray png = buildPng(s);
  // 60000 × 60000 in IHDR (the CRC is left stale: mark it "not stored").
  png.replace(16, 8, QByteArray("\x00\x00\xEA\x60\x00\x00\xEA\x60", 8));
  // The IHDR CRC sits at 8 + 4 + 4 + 13 = 29.
  png.replace(29, 4, QByteArray(4, '\0'));
  cls32bppDIB dib;
  EXPECT_TRUE(clsPNGParser().LoadStream(png, dib));
  EXPECT_FALSE(dib.handle());
}

TEST(PngParser, SaveToWritesPngThatReadsBack) {
  cls32bppDIB source;
  ASSERT_TRUE(clsPNGParser().LoadStream(buildPng(rgba(2, 1, {200, 100, 50, 128, 0, 0, 0, 0})), source));
  QByteArray out;
  // An empty path writes the PNG into out.
  ASSERT_TRUE(clsPNGParser().SaveTo(QString(), out, source));
  EXPECT_TRUE(out.startsWith("\x89PNG\r\n\x1a\n"));
  cls32bppDIB back;
  ASSERT_TRUE(clsPNGParser().LoadStream(out, back));
  ASSERT_TRUE(back.handle());
  const std::uint8_t* p = dibPixel(back, 0, 0);
  // Premultiplying back after the round trip may differ by one: 25·255/128 ≈ 50, then 50·128/255 ≈
  // 25.
  EXPECT_NEAR(p[0], 25, 1);
  EXPECT_EQ(p[3], 128);
  EXPECT_EQ(dibPixel(back, 1, 0)[3], 0);
  cls32bppDIB empty;
  // An image with no pixels is not saved.
  EXPECT_FALSE(clsPNGParser().SaveTo(QString(), out, empty));
}

namespace {
// The PNG with its image data replaced by a complete zlib stream of the first `keep` bytes of
// the inflated data (all of it when `keep` is -1) followed by `extra`.
QByteArray withImageData(const QByteArray& png, qsizetype keep, const QByteArray& extra = {}) {
  // Works on the first IDAT only: its length field is at `at`, its data at at + 8, and the chunk
  // ends at at + 12 + length.
  const qsizetype at = png.indexOf("IDAT") - 4;
  const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
  // 1 MiB is the most inflated data this helper keeps.
  QByteArray raw(1 << 20, '\0');
  uLongf rawSize = uLongf(raw.size());
  uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, reinterpret_cast<const Bytef*>(png.constData() + at + 8),
             uLong(length));
  raw.truncate(keep < 0 ? qsizetype(rawSize) : keep);
  raw += extra;
  uLongf size = compressBound(uLong(raw.size()));
  QByteArray packed(qsizetype(size), '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
            uLong(raw.size()), 6);
  packed.truncate(qsizetype(size));
  return png.left(at) + suite::test::pngChunk("IDAT", packed) + png.mid(at + 12 + length);
}

PngSpec opaqueRgb(int w, int h, int interlace) {
  PngSpec s;
  s.colorType = 2;
  s.width = w;
  s.height = h;
  s.interlace = interlace;
  // Pixel i is red 10 + i, green 20, blue 30, with the default depth of 8.
  for (int i = 0; i < w * h; ++i) s.samples.insert(s.samples.end(), {std::uint16_t(10 + i), 20, 30});
  return s;
}
}  // namespace

TEST(PngParser, CompleteStreamShorterThanTheImageGivesZeroSamplesForTheMissingRows) {
  // Plain 3 × 4: the stream holds two of the four rows (10 bytes each); the others are samples
  // of 0, opaque black in an RGB image.
  cls32bppDIB dib;
  // Each row is 1 filter byte plus 9 sample bytes, so keeping 20 bytes keeps rows 0 and 1. Pixel
  // (2, 1) is i = 5: blue 30, green 20, red 15.
  ASSERT_TRUE(clsPNGParser().LoadStream(withImageData(buildPng(opaqueRgb(3, 4, 0)), 20), dib));
  ASSERT_TRUE(dib.handle());
  EXPECT_EQ(std::vector<int>(dibPixel(dib, 2, 1), dibPixel(dib, 2, 1) + 4), (std::vector<int>{30, 20, 15, 255}));
  for (int y : {2, 3})
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(std::vector<int>(dibPixel(dib, x, y), dibPixel(dib, x, y) + 4), (std::vector<int>{0, 0, 0, 255}));
  // Interlaced 8 × 8: only the first pass (one pixel) arrives; every other pass is zero samples.
  ASSERT_TRUE(clsPNGParser().LoadStream(withImageData(buildPng(opaqueRgb(8, 8, 1)), 4), dib));
  ASSERT_TRUE(dib.handle());
  // The first pass holds only pixel (0, 0) (1 filter byte plus 3 samples); byte 2 is red 10.
  EXPECT_EQ(dibPixel(dib, 0, 0)[2], 10);
  for (int y = 0; y < 8; ++y)
    for (int x = y == 0 ? 1 : 0; x < 8; ++x)
      EXPECT_EQ(std::vector<int>(dibPixel(dib, x, y), dibPixel(dib, x, y) + 4), (std::vector<int>{0, 0, 0, 255}))
          << x << "," << y;
}

TEST(PngParser, InflatingStopsAtTheSizeTheHeaderAllows) {
  // Twice the rows the header declares, and then bytes that are no filter types at all.
  const QByteArray png = buildPng(opaqueRgb(3, 2, 0));
  // The 20 bytes of 0x01 read as two more rows with filter type 1, and the 0xEE bytes match no
  // filter type at all.
  const QByteArray longer = withImageData(png, -1, QByteArray(20, '\x01') + QByteArray(1000, '\xEE'));
  for (bool zlib : {true, false}) {
    cls32bppDIB expected, dib;
    clsPNGParser().LoadStream(png, expected);
    clsPNGParser parser;
    parser.setUseZlib(zlib);
    ASSERT_TRUE(parser.LoadStream(longer, dib));
    ASSERT_TRUE(dib.handle()) << zlib;
    // 24 bytes is 3 × 2 pixels at 4 bytes each.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(dib.BitsPointer()), 24),
              QByteArray(reinterpret_cast<const char*>(expected.BitsPointer()), 24));
  }
}

TEST(PngParser, ImageDataSplitOverManyChunksDecodesTheSame) {
  for (int interlace : {0, 1}) {
    PngSpec s = opaqueRgb(17, 9, interlace);
    const QByteArray whole = buildPng(s);
    // Splits the compressed stream into 3-byte IDAT chunks.
    s.idatChunkBytes = 3;
    const QByteArray split = buildPng(s);
    ASSERT_GT(split.count("IDAT"), 5);
    for (bool zlib : {true, false}) {
      cls32bppDIB a, b;
      clsPNGParser parser;
      parser.setUseZlib(zlib);
      // The same parser loads both streams, so any state from the first load must not change the
      // second.
      parser.LoadStream(whole, a);
      ASSERT_TRUE(parser.LoadStream(split, b));
      ASSERT_TRUE(b.handle());
      EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.BitsPointer()), 17 * 9 * 4),
                QByteArray(reinterpret_cast<const char*>(b.BitsPointer()), 17 * 9 * 4));
    }
  }
}
