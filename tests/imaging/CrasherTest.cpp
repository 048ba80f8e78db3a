// Inputs that once made a reader read past its data (found by fuzzing): each must load safely.
#include "imaging/cls32bppDIB.h"
#include "imaging/clsICOParser.h"
#include "imaging/clsPNGParser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
