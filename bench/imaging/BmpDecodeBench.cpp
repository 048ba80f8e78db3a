// SPDX-License-Identifier: MIT
// Decodes 2048 × 2048 BMPs (24 bits, 8 bits with a palette, run-length encoded 8 bits) through
// the DIB's loader and with Qt's decoder (to 32-bit pixels, as ours produces) and prints the
// median times, their ratio against the goal of 1.0, and the machine's load.
// Usage: bmp_decode_bench [rounds]   (default 9)
#include "DecodeTiming.h"
#include "ImageFixtures.h"
#include "imaging/cls32bppDIB.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSide = 2048;

// A photo-like sample: smooth gradients with some noise.
std::uint8_t sample(int x, int y, int c, std::uint32_t& noise) {
  noise = noise * 1103515245u + 12345u;
  return std::uint8_t(((x * (c + 1) + y * (3 - c)) / 8 + int((noise >> 16) % 6)) & 0xFF);
}

QByteArray rows(int bytesPerPixel) {
  const int rowBytes = (kSide * bytesPerPixel + 3) & ~3;
  QByteArray pixels(qsizetype(rowBytes) * kSide, '\0');
  std::uint32_t noise = 7;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      for (int c = 0; c < bytesPerPixel; ++c)
        pixels[qsizetype(y) * rowBytes + x * bytesPerPixel + c] = char(sample(x, y, c, noise));
  return pixels;
}

std::vector<std::uint32_t> greyPalette() {
  std::vector<std::uint32_t> palette;
  for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(i * 0x010101u);
  return palette;
}

// Runs of 1 to 8 pixels of one index, an end-of-line after every row and an end-of-bitmap.
QByteArray runLengthRows() {
  QByteArray data;
  std::uint32_t noise = 11;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide;) {
      const int run = std::min(1 + int(sample(x, y, 0, noise) % 8), kSide - x);
      data.append(char(run)).append(char(sample(x, y, 1, noise)));
      x += run;
    }
    data.append('\0').append('\0');
  }
  return data.append('\0').append('\1');
}

void decodeOurs(const QByteArray& bmp) {
  cls32bppDIB dib;
  if (!dib.LoadPicture_Stream(bmp)) std::abort();
}

void decodeQt(const QByteArray& bmp) {
  const QImage img = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
  if (img.isNull()) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  using suite::test::bmpFile;
  struct Case {
    const char* name;
    QByteArray bmp;
  };
  const Case cases[] = {{"24-bit 2048x2048", bmpFile(kSide, kSide, 24, 0, {}, rows(3))},
                        {"8-bit palette 2048x2048", bmpFile(kSide, kSide, 8, 0, greyPalette(), rows(1))},
                        {"RLE8 2048x2048", bmpFile(kSide, kSide, 8, 1, greyPalette(), runLengthRows())}};
  for (const Case& c : cases) {
    const auto [ours, qt] = bench::medianPair([&] { decodeOurs(c.bmp); }, [&] { decodeQt(c.bmp); }, rounds);
    std::printf("%-26s ours %8.2f ms   Qt %8.2f ms   ratio %.2f (goal <= 1.00: %s)\n", c.name, ours, qt, ours / qt,
                ours <= qt ? "met" : "missed");
  }
  std::printf("medians of %d runs each; load average %.2f\n", rounds, bench::loadAverage());
  return 0;
}
