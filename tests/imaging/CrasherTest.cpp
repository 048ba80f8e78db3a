// SPDX-License-Identifier: MIT
// Inputs that a fuzzer or a review found to be read wrongly (past their data, from uninitialised
// memory, or refused): each is kept as a named file and must load safely and as described.
#include "DibCompare.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/clsICOParser.h"
#include "imaging/clsPNGParser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>

namespace {
QByteArray crasher(const QString& name) {
  QFile file(QStringLiteral(CRASHERS_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(Crashers, PngWhoseDepthDoesNotSuitItsColourTypeLoadsNoImage) {
  // Truecolour at 1 bit in IHDR: rows too short for three samples a pixel.
  const QByteArray png = crasher(QStringLiteral("png-short-rows.png"));
  ASSERT_FALSE(png.isEmpty());
  cls32bppDIB dib;
  EXPECT_TRUE(clsPNGParser().LoadStream(png, dib));
  EXPECT_FALSE(dib.handle());
  QByteArray ico = crasher(QStringLiteral("ico-png-entry-short-rows.ico"));
  ASSERT_FALSE(ico.isEmpty());
  clsICOParser().LoadStream(ico, 0, 0, dib);
  EXPECT_FALSE(dib.handle());
}

TEST(Crashers, EveryKeptInputGoesThroughTheWholeLoader) {
  for (const QString& name : QDir(QStringLiteral(CRASHERS_DIR)).entryList(QDir::Files)) {
    cls32bppDIB dib;
    dib.LoadPicture_Stream(crasher(name), 16, 16);
    if (dib.handle()) {
      EXPECT_GT(dib.Width(), 0) << name.toStdString();
    }
  }
}

namespace {

std::array<int, 4> pixelAt(const cls32bppDIB& dib, int x, int y) {
  const std::uint8_t* p = suite::test::dibPixel(dib, x, y);
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(Crashers, Os2BitmapsWithTheTwelveByteHeaderLoad) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(crasher(QStringLiteral("bmp-os2-core-header-24-bit.bmp"))));
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_EQ(dib.ImageType(), 1);
  EXPECT_FALSE(dib.Alpha());
  EXPECT_EQ(pixelAt(dib, 0, 1), (std::array<int, 4>{255, 0, 0, 0}));  // bottom row: blue, green, red
  EXPECT_EQ(pixelAt(dib, 2, 1), (std::array<int, 4>{0, 0, 255, 0}));
  EXPECT_EQ(pixelAt(dib, 2, 0), (std::array<int, 4>{128, 128, 128, 0}));
  // Three-byte palette entries: index i is blue 10 × i, green 100, red 200 - i.
  ASSERT_TRUE(dib.LoadPicture_Stream(crasher(QStringLiteral("bmp-os2-core-header-8-bit.bmp"))));
  EXPECT_EQ(dib.Width(), 4);
  EXPECT_EQ(pixelAt(dib, 3, 1), (std::array<int, 4>{30, 100, 197, 0}));
  EXPECT_EQ(pixelAt(dib, 2, 0), (std::array<int, 4>{60, 100, 194, 0}));
}

TEST(Crashers, ZlibStreamEndingEarlyGivesZeroSamplesForTheMissingRows) {
  // Only the first of four rows is in the stream: the others are samples of 0, which is opaque
  // black in an RGB image and palette entry 0 (red 30, green 60, blue 90) in a palette image.
  struct Case {
    const char* file;
    std::array<int, 4> first, missing;
  };
  for (const Case& c : {Case{"png-short-zlib-stream-rgb.png", {50, 100, 200, 255}, {0, 0, 0, 255}},
                        Case{"png-short-zlib-stream-palette.png", {250, 250, 250, 255}, {90, 60, 30, 255}}}) {
    cls32bppDIB dib;
    ASSERT_TRUE(dib.LoadPicture_Stream(crasher(QString::fromLatin1(c.file)))) << c.file;
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(pixelAt(dib, x, 0), c.first) << c.file;
      for (int y = 1; y < 4; ++y) EXPECT_EQ(pixelAt(dib, x, y), c.missing) << c.file << " at " << x << "," << y;
    }
  }
}

TEST(Crashers, RunLengthStreamCutInsideACommandKeepsWhatCameBeforeAndLeavesTheRestZero) {
  // Each file paints its bottom row red (palette entry 1), then stops inside a command: a run
  // count without its colour, or a stored size that ends there although more bytes follow.
  for (const char* file : {"bmp-rle8-run-without-colour.bmp", "bmp-rle8-stored-size-too-small.bmp",
                           "bmp-rle4-run-without-colour.bmp", "bmp-rle4-stored-size-too-small.bmp"}) {
    cls32bppDIB dib;
    ASSERT_TRUE(dib.LoadPicture_Stream(crasher(QString::fromLatin1(file)))) << file;
    ASSERT_EQ(dib.Height(), 3) << file;
    EXPECT_EQ(dib.ImageType(), 1) << file;
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(pixelAt(dib, x, 2), (std::array<int, 4>{0, 0, 255, 0})) << file;
      for (int y = 0; y < 2; ++y) EXPECT_EQ(pixelAt(dib, x, y), (std::array<int, 4>{0, 0, 0, 0})) << file << " at " << x << "," << y;
    }
  }
}

TEST(Crashers, IconDirectoryCutInsideItsHeaderIsNotAnIcon) {
  QByteArray bytes = crasher(QStringLiteral("ico-two-bytes.ico"));
  ASSERT_EQ(bytes.size(), 2);
  cls32bppDIB dib;
  EXPECT_FALSE(clsICOParser().LoadStream(bytes, 0, 0, dib));
  EXPECT_FALSE(dib.handle());
}
