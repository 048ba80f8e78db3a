// SPDX-License-Identifier: MIT
// Every colour type and bit depth, plain and interlaced, with and without PLTE and tRNS, at odd
// sizes: our decoder must give exactly what Qt's decoder gives.
#include "DibCompare.h"
#include "PngWriter.h"
#include "imaging/clsPNGParser.h"

#include <QImage>

#include <gtest/gtest.h>

using suite::test::PngSpec;

namespace {

struct Variant {
  bool palette;  // PLTE (suggested palette for truecolour)
  bool trns;
};

// A deterministic spread of samples; 16-bit samples repeat their high byte in the low byte, so
// that taking the high byte and rounding to 8 bits agree.
PngSpec makeSpec(int colorType, int depth, int interlace, int w, int h, Variant v, std::uint32_t seed) {
  PngSpec s;
  s.width = w;
  s.height = h;
  s.depth = depth;
  s.colorType = colorType;
  s.interlace = interlace;
  const int ch = suite::test::channelsOf(colorType);
  std::uint32_t state = seed;
  const int maxSample = depth == 16 ? 255 : (1 << depth) - 1;
  for (int i = 0; i < w * h * ch; ++i) {
    state = state * 1103515245u + 12345u;
    const int v8 = int((state >> 16) % std::uint32_t(maxSample + 1));
    s.samples.push_back(std::uint16_t(depth == 16 ? v8 * 257 : v8));
  }
  if (colorType == 3 || (v.palette && (colorType == 2 || colorType == 6))) {
    for (int i = 0; i < (1 << std::min(depth, 8)); ++i)
      for (int c = 0; c < 3; ++c) s.palette.push_back(std::uint8_t((i * 37 + c * 91) & 0xFF));
  }
  if (v.trns) {
    if (colorType == 3) {
      for (int i = 0; i < std::max(1, (1 << depth) / 2); ++i) s.trns.append(char((i * 53) & 0xFF));
    } else if (colorType == 0) {
      const std::uint16_t key = s.samples[0];
      s.trns.append(char(key >> 8)).append(char(key & 0xFF));
    } else if (colorType == 2) {
      for (int c = 0; c < 3; ++c) s.trns.append(char(s.samples[std::size_t(c)] >> 8)).append(char(s.samples[std::size_t(c)] & 0xFF));
    }
  }
  return s;
}

// The image a 16-bit truecolour PNG with a colour key stands for: key pixels transparent.
QImage expectedRgb16WithKey(const PngSpec& s) {
  QImage out(s.width, s.height, QImage::Format_ARGB32);
  const auto& v = s.samples;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      const std::size_t i = std::size_t(3 * (y * s.width + x));
      const bool key = v[i] == v[0] && v[i + 1] == v[1] && v[i + 2] == v[2];
      out.setPixel(x, y, key ? 0u : qRgba(v[i] >> 8, v[i + 1] >> 8, v[i + 2] >> 8, 255));
    }
  return out;
}

}  // namespace

TEST(PngConformance, MatchesQtPixelForPixel) {
  const std::vector<std::pair<int, std::vector<int>>> depths = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  const std::vector<std::pair<int, int>> sizes = {{1, 1}, {1, 7}, {9, 1}, {33, 17}};
  int checked = 0;
  for (const auto& [colorType, list] : depths)
    for (int depth : list)
      for (int interlace : {0, 1})
        for (const auto& [w, h] : sizes)
          for (Variant v : {Variant{false, false}, Variant{true, false}, Variant{false, true}, Variant{true, true}}) {
            if (v.trns && (colorType == 4 || colorType == 6)) continue;  // tRNS is not allowed there
            if (!v.palette && colorType == 3) continue;                   // PLTE is required there
            const PngSpec spec = makeSpec(colorType, depth, interlace, w, h, v, std::uint32_t(w * 131 + h + depth));
            const QByteArray png = suite::test::buildPng(spec);
            const QString name = QStringLiteral("type %1 depth %2 interlace %3 %4x%5 plte %6 trns %7")
                                     .arg(colorType).arg(depth).arg(interlace).arg(w).arg(h).arg(v.palette).arg(v.trns);
            // Qt's reader lays out 16-bit truecolour with a tRNS key wrongly; those images are
            // checked against their samples instead.
            const bool qtWrong = colorType == 2 && depth == 16 && v.trns;
            const QImage qt = qtWrong ? expectedRgb16WithKey(spec) : suite::test::qtDecode(png);
            ASSERT_FALSE(qt.isNull()) << name.toStdString();
            for (bool zlib : {true, false}) {
              cls32bppDIB dib;
              clsPNGParser parser;
              parser.setUseZlib(zlib);
              ASSERT_TRUE(parser.LoadStream(png, dib)) << name.toStdString();
              ASSERT_TRUE(dib.handle()) << name.toStdString();
              EXPECT_EQ(suite::test::compareWithQt(dib, qt), QString()) << name.toStdString() << " zlib " << zlib;
              EXPECT_EQ(dib.Alpha(), colorType == 2 || colorType == 4 || colorType == 6 || v.trns) << name.toStdString();
              EXPECT_EQ(dib.ImageType(), 10);
            }
            ++checked;
          }
  EXPECT_GT(checked, 200);
}
