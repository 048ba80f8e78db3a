// SPDX-License-Identifier: MIT
#include "PngWriter.h"

#include <zlib.h>

#include <cstdlib>

namespace suite::test {
namespace {

// Big-endian, as PNG lengths, CRCs and IHDR fields require.
void be32(QByteArray& out, std::uint32_t v) {
  out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// Packs one row of samples (pixels x0, x0 + dx, ... of image row y) into bytes.
QByteArray packRow(const PngSpec& s, int y, int x0, int dx) {
  // Sample (x, y, c) is at (y · width + x) · ch + c.
  const int ch = channelsOf(s.colorType);
  QByteArray out;
  int acc = 0, bits = 0;
  for (int x = x0; x < s.width; x += dx)
    for (int c = 0; c < ch; ++c) {
      const std::uint16_t v = s.samples[std::size_t((y * s.width + x) * ch + c)];
      if (s.depth == 16) {
        out.append(char(v >> 8)).append(char(v & 0xFF));
      } else if (s.depth == 8) {
        out.append(char(v));
      } else {
        // Samples of 1, 2 and 4 bits are packed most significant first: at 2 bits, samples 1, 2, 3
        // give 0b011011, shifted to 0x6C.
        acc = (acc << s.depth) | v;
        bits += s.depth;
        if (bits == 8) {
          out.append(char(acc));
          acc = bits = 0;
        }
      }
    }
  if (bits) out.append(char(acc << (8 - bits)));
  return out;
}

int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  // Picks the neighbour nearest to a + b − c, preferring a, then b, on ties.
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

void appendFiltered(QByteArray& out, const QByteArray& row, const QByteArray& prev, int type, int step) {
  out.append(char(type));
  for (qsizetype i = 0; i < row.size(); ++i) {
    // a is the byte one whole pixel (step) back, b the byte above and c the byte above-left. Each
    // is 0 outside the row or on the first row of a pass.
    const int a = i >= step ? std::uint8_t(row[i - step]) : 0;
    const int b = prev.isEmpty() ? 0 : std::uint8_t(prev[i]);
    const int c = i >= step && !prev.isEmpty() ? std::uint8_t(prev[i - step]) : 0;
    const int pred = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : type == 4 ? paeth(a, b, c) : 0;
    // The char cast makes the subtraction modulo 256.
    out.append(char(std::uint8_t(row[i]) - pred));
  }
}

}  // namespace

// Types 2, 4 and 6 have 3, 2 and 4 channels; grey (0) and palette (3) have one.
int channelsOf(int colorType) { return colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1; }

QByteArray pngChunk(const QByteArray& type, const QByteArray& body) {
  QByteArray out;
  be32(out, std::uint32_t(body.size()));
  const QByteArray typed = type + body;
  out.append(typed);
  // The CRC covers the type and body but not the length.
  be32(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
  return out;
}

QByteArray buildPng(const PngSpec& s) {
  const int bpp = channelsOf(s.colorType) * s.depth;
  // Bytes per whole pixel, at least 1: 16-bit RGB gives 6.
  const int step = bpp < 8 ? 1 : bpp / 8;
  // Each Adam7 pass is {x0, y0, dx, dy}; whole is one pass over every pixel.
  static const int adam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  static const int whole[1][4] = {{0, 0, 1, 1}};
  QByteArray raw;
  int rowIndex = 0;
  for (int p = 0; p < (s.interlace ? 7 : 1); ++p) {
    const int* pass = s.interlace ? adam7[p] : whole[0];
    // Skips passes whose first column lies outside the image, so they add no filter bytes; at
    // width 1, passes 2, 4 and 6 are skipped.
    if (pass[0] >= s.width) continue;
    // Reset for each pass, so a pass's first row filters against zeros.
    QByteArray prev;
    for (int y = pass[1]; y < s.height; y += pass[3]) {
      const QByteArray row = packRow(s, y, pass[0], pass[2]);
      // rowIndex runs across passes, so filter types cycle 0 to 4 through the whole image.
      appendFiltered(raw, row, prev, rowIndex++ % 5, step);
      prev = row;
    }
  }
  uLongf size = compressBound(uLong(raw.size()));
  QByteArray packed(qsizetype(size), '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
            uLong(raw.size()), 6);
  packed.truncate(qsizetype(size));
  QByteArray header;
  be32(header, std::uint32_t(s.width));
  be32(header, std::uint32_t(s.height));
  header.append(char(s.depth)).append(char(s.colorType)).append('\0').append('\0').append(char(s.interlace));
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  out += pngChunk("IHDR", header);
  // Extra chunks come before PLTE and tRNS.
  for (const auto& [type, body] : s.extraChunks) out += pngChunk(type, body);
  if (!s.palette.empty())
    out += pngChunk("PLTE", QByteArray(reinterpret_cast<const char*>(s.palette.data()), qsizetype(s.palette.size())));
  if (!s.trns.isEmpty()) out += pngChunk("tRNS", s.trns);
  const qsizetype piece = s.idatChunkBytes > 0 ? s.idatChunkBytes : packed.size();
  // Slices the compressed stream into pieces of idatChunkBytes, or one piece when that is 0.
  for (qsizetype at = 0; at < packed.size(); at += piece) out += pngChunk("IDAT", packed.mid(at, piece));
  out += pngChunk("IEND", {});
  return out;
}

}  // namespace suite::test
