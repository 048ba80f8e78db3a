// Decodes three large PNGs (RGBA, palette, interlaced RGBA) with our reader and with Qt's decoder
// (to premultiplied 32-bit pixels, as ours produces) and prints the median times and their ratio.
#include "PngWriter.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/clsPNGParser.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(const std::function<void()>& run, int rounds) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  struct Case { const char* name; suite::test::PngSpec spec; };
  const Case cases[] = {{"RGBA 2048x2048", makeImage(2048, 2048, 6, 0)},
                        {"palette 2048x2048", makeImage(2048, 2048, 3, 0)},
                        {"interlaced RGBA 1024x1024", makeImage(1024, 1024, 6, 1)}};
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  for (const Case& c : cases) {
    const QByteArray png = suite::test::buildPng(c.spec);
    const double ours = medianMs([&] {
      cls32bppDIB dib;
      clsPNGParser().LoadStream(png, dib);
      if (!dib.handle()) std::abort();
    }, rounds);
    const double qt = medianMs([&] {
      const QImage img = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
      if (img.isNull()) std::abort();
    }, rounds);
    std::printf("%-28s ours %8.2f ms   Qt %8.2f ms   ratio %.2f\n", c.name, ours, qt, ours / qt);
  }
  return 0;
}
