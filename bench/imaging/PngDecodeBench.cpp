// SPDX-License-Identifier: MIT
// Decodes PNGs (large RGBA, palette and interlaced RGBA images, and a 32 × 32 button picture
// decoded 10,000 times) with our reader and with Qt's decoder (to premultiplied 32-bit pixels, as
// ours produces) and prints the median times and their ratio against the goal of 1.0. Then the
// peak resident memory that one 2048 × 2048 decode adds, against the bitmap's own size (goal 1.2).
// Usage: png_decode_bench [rounds]   (default 7)
#include "DecodeTiming.h"
#include "PngWriter.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/clsPNGParser.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::medianPair;
using bench::statusKb;

// A photo-like image: smooth gradients with some noise, so that it compresses like real images.
suite::test::PngSpec makeImage(int w, int h, int colorType, int interlace) {
  suite::test::PngSpec s;
  s.width = w;
  s.height = h;
  s.colorType = colorType;
  s.interlace = interlace;
  const int ch = suite::test::channelsOf(colorType);
  s.samples.resize(std::size_t(w) * h * ch);
  std::uint32_t noise = 7;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < ch; ++c) {
        noise = noise * 1103515245u + 12345u;
        int v = ((x * (c + 1) + y * (3 - c)) / 8 + int((noise >> 16) % 6)) & 0xFF;
        if (colorType == 6 && c == 3) v = 128 + ((x + y) % 128);
        s.samples[(std::size_t(y) * w + x) * ch + c] = std::uint16_t(v);
      }
  if (colorType == 3)
    for (int i = 0; i < 256; ++i)
      for (int c = 0; c < 3; ++c) s.palette.push_back(std::uint8_t((i * (c + 3)) & 0xFF));
  return s;
}

// A button picture: a rounded shape with soft edges on a transparent ground.
suite::test::PngSpec buttonPicture() {
  suite::test::PngSpec s;
  s.width = s.height = 32;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int dx = x - 16, dy = y - 16, d2 = dx * dx + dy * dy;
      const int alpha = d2 < 144 ? 255 : d2 < 225 ? (225 - d2) * 255 / 81 : 0;
      s.samples.insert(s.samples.end(), {std::uint16_t(40 + 4 * x), std::uint16_t(90 + 2 * y), 200, std::uint16_t(alpha)});
    }
  return s;
}

void decodeOurs(const QByteArray& png) {
  cls32bppDIB dib;
  clsPNGParser().LoadStream(png, dib);
  if (!dib.handle()) std::abort();
}

void decodeQt(const QByteArray& png) {
  const QImage img = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (img.isNull()) std::abort();
}

// How much one decode raises the peak resident memory, in bytes: freed memory goes back to the
// system first and the peak is reset to the current size.
double peakGrowth(const std::function<void()>& decode) {
  malloc_trim(0);
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) return -1;
  clear.close();
  const long before = statusKb("VmRSS:");
  decode();
  return double(statusKb("VmHWM:") - before) * 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

  const QByteArray large = suite::test::buildPng(makeImage(2048, 2048, 6, 0));
  const double bitmapBytes = 2048.0 * 2048.0 * 4.0;
  const double oursPeak = peakGrowth([&] { decodeOurs(large); });
  const double qtPeak = peakGrowth([&] { decodeQt(large); });

  struct Case {
    const char* name;
    QByteArray png;
    int decodes;
  };
  const Case cases[] = {{"RGBA 2048x2048", large, 1},
                        {"palette 2048x2048", suite::test::buildPng(makeImage(2048, 2048, 3, 0)), 1},
                        {"interlaced RGBA 1024x1024", suite::test::buildPng(makeImage(1024, 1024, 6, 1)), 1},
                        {"button 32x32 RGBA x10000", suite::test::buildPng(buttonPicture()), 10000}};
  for (const Case& c : cases) {
    const auto [ours, qt] = medianPair([&] { for (int i = 0; i < c.decodes; ++i) decodeOurs(c.png); },
                                       [&] { for (int i = 0; i < c.decodes; ++i) decodeQt(c.png); }, rounds);
    std::printf("%-28s ours %8.2f ms   Qt %8.2f ms   ratio %.2f (goal <= 1.00: %s)\n", c.name, ours, qt, ours / qt,
                ours <= qt ? "met" : "missed");
  }
  std::printf("medians of %d runs each; load average %.2f\n", rounds, bench::loadAverage());
  std::printf("peak memory of one RGBA 2048x2048 decode: ours %.2f x bitmap (goal <= 1.20: %s), Qt %.2f x bitmap\n",
              oursPeak / bitmapBytes, oursPeak <= 1.2 * bitmapBytes ? "met" : "missed", qtPeak / bitmapBytes);
  return 0;
}
