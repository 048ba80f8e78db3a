// SPDX-License-Identifier: MIT
// Images near the kit's 64-megapixel limit, kept apart from imaging_tests (which memcheck runs)
// because each decode takes hundreds of megabytes: the kit's limit alone decides what loads,
// also for the formats that Qt's readers decode.
#include "DibCompare.h"
#include "imaging/ImageLimits.h"
#include "imaging/cls32bppDIB.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
QByteArray largeInput(const QString& name) {
  QFile file(QStringLiteral(CRASHERS_DIR "/large/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(LargeImages, GifOf64MillionPixelsLoadsWithinTheLimitAndNotAboveIt) {
  // 8000 × 8000 of colour index 1 (red 0, green 128, blue 255): 256 MB of pixels, twice Qt's own
  // default cap, within the kit's 64-megapixel limit.
  const QByteArray gif = largeInput(QStringLiteral("gif-8000x8000-one-colour.gif"));
  ASSERT_FALSE(gif.isEmpty());
  {
    cls32bppDIB dib;
    ASSERT_TRUE(dib.LoadPicture_Stream(gif));
    EXPECT_EQ(dib.Width(), 8000);
    EXPECT_EQ(dib.Height(), 8000);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{7999, 7999}, std::pair{4000, 123}}) {
      const std::uint8_t* p = suite::test::dibPixel(dib, x, y);
      EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), (std::array<int, 3>{255, 128, 0}));
    }
  }
  imaging::setMaxImagePixels(8000 * 8000 - 1);
  cls32bppDIB refused;
  EXPECT_FALSE(refused.LoadPicture_Stream(gif));
  imaging::setMaxImagePixels(0);
}
