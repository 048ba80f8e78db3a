// SPDX-License-Identifier: MIT
// Files cut short and files declaring huge images: a short file loads to nothing or to the same
// pixels every time (no pixel comes from memory it did not describe), and no reader decodes an
// image above the size limit.
#include "ImageFixtures.h"
#include "PngWriter.h"
#include "imaging/ImageLimits.h"
#include "imaging/cls32bppDIB.h"

#include <QImageReader>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace suite::test;

namespace {

// Fills freed heap memory of many sizes with `pattern`, so that memory a reader takes without
// writing it holds different bytes at each load.
void dirtyHeap(std::uint8_t pattern) {
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks;
  for (std::size_t size = 16; size <= (std::size_t(1) << 20); size *= 2)
    for (int i = 0; i < 3; ++i) {
      blocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(size));
      std::memset(blocks.back().get(), pattern, size);
    }
}

struct Loaded {
  bool ok = false;
  QByteArray pixels;
};

Loaded load(const QByteArray& bytes) {
  cls32bppDIB dib;
  Loaded out;
  out.ok = dib.LoadPicture_Stream(bytes);
  if (out.ok)
    out.pixels = QByteArray(reinterpret_cast<const char*>(dib.BitsPointer()), qsizetype(dib.ScanWidth()) * dib.Height());
  return out;
}

PngSpec greyRamp(int w, int h) {
  PngSpec s;
  s.colorType = 0;
  s.width = w;
  s.height = h;
  for (int i = 0; i < w * h; ++i) s.samples.push_back(std::uint16_t(i & 0xFF));
  return s;
}

QByteArray withoutStoredSize(QByteArray bmp) {
  bmp.replace(34, 4, QByteArray(4, '\0'));
  return bmp;
}

std::vector<std::uint8_t> indices(int count) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < count; ++i) out.push_back(std::uint8_t(i % 4));
  return out;
}

}  // namespace

TEST(TruncatedFiles, LoadToNothingOrTheSamePixelsEveryTime) {
  struct File {
    const char* name;
    QByteArray bytes;
    bool refusedWhenShort;  // the header declares the size of what is missing
  };
  const std::vector<File> files = {
      {"BMP 1-bit", bmpPattern(37, 23, 1), true},
      {"BMP 4-bit", bmpPattern(37, 23, 4), true},
      {"BMP 8-bit", bmpPattern(37, 23, 8), true},
      {"BMP 16-bit", bmpPattern(37, 23, 16), true},
      {"BMP 24-bit", bmpPattern(37, 23, 24), true},
      {"BMP 32-bit", bmp32(37, 23, {1, 2, 3, 4}), true},
      {"BMP bit fields 16", bmpBitFields(37, 23, 16), true},
      {"BMP bit fields 32", bmpBitFields(37, 23, 32), true},
      {"BMP RLE8", bmpRle(37, 23, 8), true},
      {"BMP RLE4", bmpRle(37, 23, 4), true},
      {"BMP RLE8 without stored size", withoutStoredSize(bmpRle(37, 23, 8)), false},
      {"BMP RLE4 without stored size", withoutStoredSize(bmpRle(37, 23, 4)), false},
      {"GIF", gif(30, 20, gifImage(0, 0, 30, 20, indices(600))), false},
      {"icon", iconFile(1, {{16, 16, 4, entry4(16)}, {32, 32, 32, entry32(32, 200)}}), false},
      {"PNG", buildPng(greyRamp(40, 30)), false},
  };
  for (const File& file : files) {
    ASSERT_TRUE(load(file.bytes).ok) << file.name;
    for (qsizetype cut : {qsizetype(2), qsizetype(10), qsizetype(100), file.bytes.size() - 57}) {
      const QByteArray bytes = file.bytes.left(file.bytes.size() - cut);
      dirtyHeap(0x5A);
      const Loaded first = load(bytes);
      dirtyHeap(0xA5);
      const Loaded second = load(bytes);
      const std::string what = std::string(file.name) + " without its last " + std::to_string(cut) + " bytes";
      EXPECT_EQ(first.ok, second.ok) << what;
      EXPECT_EQ(first.pixels, second.pixels) << what;
      if (file.refusedWhenShort) {
        EXPECT_FALSE(first.ok) << what;
      }
    }
  }
}

TEST(SizeLimit, EveryReaderRefusesImagesAboveTheLimit) {
  struct Case {
    const char* name;
    QByteArray within, beyond;  // 10 × 10, and 11 × 10 or 11 × 11
  };
  const std::vector<Case> cases = {
      {"PNG", buildPng(greyRamp(10, 10)), buildPng(greyRamp(11, 10))},
      {"BMP 32-bit", bmp32(10, 10, {1, 2, 3, 4}), bmp32(11, 10, {1, 2, 3, 4})},
      {"BMP 24-bit", bmpPattern(10, 10, 24), bmpPattern(11, 10, 24)},
      {"BMP RLE8", bmpRle(10, 10, 8), bmpRle(11, 10, 8)},
      {"GIF", gif(10, 10, gifImage(0, 0, 10, 10, indices(100))), gif(11, 10, gifImage(0, 0, 11, 10, indices(110)))},
      {"icon", iconFile(1, {{10, 10, 32, entry32(10, 200)}}), iconFile(1, {{11, 11, 32, entry32(11, 200)}})},
      {"icon 4-bit", iconFile(1, {{10, 10, 4, entry4(10)}}), iconFile(1, {{11, 11, 4, entry4(11)}})},
  };
  imaging::setMaxImagePixels(100);
  for (const Case& c : cases) {
    EXPECT_TRUE(load(c.within).ok) << c.name;
    EXPECT_FALSE(load(c.beyond).ok) << c.name;
  }
  imaging::setMaxImagePixels(0);
  EXPECT_EQ(imaging::maxImagePixels(), imaging::kDefaultMaxImagePixels);
  for (const Case& c : cases) EXPECT_TRUE(load(c.beyond).ok) << c.name;
}

TEST(SizeLimit, DefaultRefusesASmallPngDeclaringMoreThan64Megapixels) {
  // 8193 × 8192 in IHDR over a valid stream (CRC marked "not stored").
  QByteArray png = buildPng(greyRamp(4, 4));
  png.replace(16, 8, QByteArray("\x00\x00\x20\x01\x00\x00\x20\x00", 8));
  png.replace(29, 4, QByteArray(4, '\0'));
  EXPECT_FALSE(load(png).ok);
}

TEST(SizeLimit, QtsAllocationCapFollowsTheKitLimit) {
  // Qt's readers (GIF, JPEG, ...) refuse images above their own cap: it must let through every
  // image within the kit's limit, at up to 8 bytes a pixel, whatever that limit is.
  const QByteArray small = gif(10, 10, gifImage(0, 0, 10, 10, indices(100)));
  for (std::int64_t limit : {imaging::kDefaultMaxImagePixels, std::int64_t(1) << 28, std::int64_t(1) << 20}) {
    imaging::setMaxImagePixels(limit);
    ASSERT_TRUE(load(small).ok);
    EXPECT_EQ(std::int64_t(QImageReader::allocationLimit()), limit * 8 >> 20) << limit;
  }
  imaging::setMaxImagePixels(0);
}
