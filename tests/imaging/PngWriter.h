// SPDX-License-Identifier: MIT
#pragma once
// Builds PNG files of any colour type, bit depth and interlacing from raw samples, for tests,
// fuzz seeds and benchmarks. Rows are filtered with types 0 to 4 in turn.
#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace suite::test {

struct PngSpec {
  int width = 1;
  int height = 1;
  int depth = 8;
  int colorType = 6;
  int interlace = 0;
  std::vector<std::uint16_t> samples;  // row by row, channels per pixel, each below 2^depth
  std::vector<std::uint8_t> palette;   // PLTE body, written when not empty
  QByteArray trns;                     // tRNS body, written when not empty
  std::vector<std::pair<QByteArray, QByteArray>> extraChunks;  // written before IDAT
  int idatChunkBytes = 0;  // splits the image data into IDAT chunks of this size; 0: one chunk
};

int channelsOf(int colorType);
QByteArray buildPng(const PngSpec& spec);
QByteArray pngChunk(const QByteArray& type, const QByteArray& body);

}  // namespace suite::test
