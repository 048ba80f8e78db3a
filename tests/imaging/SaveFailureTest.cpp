// SPDX-License-Identifier: MIT
// The image savers replace a file in one step: a save that fails half-way (a file-size limit, a
// full disk) leaves the old file as it was.
#include "imaging/cls32bppDIB.h"
#include "imaging/clsPNGParser.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <QFile>

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Fills `dib` with a 64 × 64 image of varied pixels, whose BMP (16 KiB) and PNG are both larger
// than 4 KiB.
void makeVariedImage(cls32bppDIB& dib) {
  dib.InitializeDIB(64, 64);
  std::uint32_t state = 12345;
  for (int i = 0; i < 64 * 64 * 4; ++i) {
    state = state * 1103515245u + 12345u;
    dib.BitsPointer()[i] = std::uint8_t(state >> 16);
  }
}

TEST(SavingAnImage, FailingHalfWayLeavesTheOldFile) {
  cls32bppDIB image;
  makeVariedImage(image);
  const struct {
    const char* saver;
    std::function<bool(const QString&)> save;
  } savers[] = {
      {"BMP", [&](const QString& path) { return image.SaveToFile(path, false); }},
      {"PNG", [&](const QString& path) {
         QByteArray unused;
         return clsPNGParser().SaveTo(path, unused, image);
       }},
  };
  for (const auto& s : savers) {
    suite::test::TempDir dir;
    const QByteArray old(1000, 'o');
    const QString path = dir.write("picture", old);
    ASSERT_TRUE(s.save(dir.file("unlimited")));
    ASSERT_GT(QFile(dir.file("unlimited")).size(), 4096) << s.saver;

    const int result = suite::test::exitCodeInChild([&] {
      suite::test::limitFileSize(4096);
      return s.save(path) ? 0 : 1;
    });
    EXPECT_EQ(result, 1) << s.saver;  // the failure is reported
    EXPECT_EQ(suite::test::contentOf(path), old) << s.saver;
  }
}

}  // namespace
