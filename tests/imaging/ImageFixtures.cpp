// SPDX-License-Identifier: MIT
#include "ImageFixtures.h"

#include <cstdlib>

namespace suite::test {

// Appends the low 16 bits of v as two bytes, low byte first; higher bits are dropped.
void le16(QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
// Writes the low 32 bits as two little-endian halves, so 40 becomes 28 00 00 00 and a negative
// height such as -3 becomes FD FF FF FF in two's complement, which marks a top-down BMP.
void le32(QByteArray& b, std::int64_t v) {
  le16(b, int(v & 0xFFFF));
  le16(b, int((v >> 16) & 0xFFFF));
}

// Fields follow the BITMAPINFOHEADER order: size 40, width, height, one plane, bit count,
// compression and image size. That makes 24 bytes, and the 16 zero bytes fill the last four 32-bit
// fields.
QByteArray infoHeader(int w, int h, int bits, std::uint32_t compression, std::uint32_t imageSize) {
  QByteArray b;
  le32(b, 40);
  le32(b, w);
  le32(b, h);
  le16(b, 1);
  le16(b, bits);
  le32(b, compression);
  le32(b, imageSize);
  b.append(QByteArray(16, '\0'));
  return b;
}

QByteArray bmpFile(int w, int h, int bits, std::uint32_t compression, const std::vector<std::uint32_t>& table,
                   const QByteArray& pixels) {
  // 54 is the 14-byte file header plus the 40-byte info header, and each table entry takes 4
  // bytes; a 16-entry palette puts the pixels at 118.
  const std::int64_t pixelsAt = 54 + 4 * std::int64_t(table.size());
  QByteArray b("BM");
  // The file-size field is the pixel offset plus the pixel byte count.
  le32(b, pixelsAt + pixels.size());
  le32(b, 0);
  le32(b, pixelsAt);
  // The image-size field holds exactly the pixel bytes passed in, whether they are raw rows or RLE
  // data.
  b += infoHeader(w, h, bits, compression, std::uint32_t(pixels.size()));
  for (std::uint32_t v : table) le32(b, v);
  return b + pixels;
}

QByteArray bmp32(int w, int h, std::array<std::uint8_t, 4> px) {
  QByteArray pixels;
  // Uses w × |h| pixels, so a negative (top-down) height gives the same count; 32-bit rows are
  // already multiples of 4 bytes, so no padding is needed.
  for (int i = 0; i < w * std::abs(h); ++i) pixels.append(reinterpret_cast<const char*>(px.data()), 4);
  return bmpFile(w, h, 32, 0, {}, pixels);
}

namespace {

// Colour index of pixel (x, y) of the pattern, below 2^bits.
int patternIndex(int x, int y, int bits) { return (x * 3 + y * 5) % (1 << std::min(bits, 8)); }

// Gives 2^bits 24-bit entries, with entry 0 black; only 1-, 4- and 8-bit images use the table.
std::vector<std::uint32_t> patternPalette(int bits) {
  std::vector<std::uint32_t> palette;
  for (int i = 0; i < (1 << bits); ++i) palette.push_back(std::uint32_t((i * 0x3A1F5B) & 0xFFFFFF));
  return palette;
}

// Pads with zero bytes until the row, counted from rowStart, is a multiple of 4 bytes; a 3-byte
// row gains one zero.
void padRow(QByteArray& b, qsizetype rowStart) {
  while ((b.size() - rowStart) % 4) b.append('\0');
}

}  // namespace

QByteArray bmpPattern(int w, int h, int bits) {
  QByteArray pixels;
  for (int y = 0; y < h; ++y) {
    const qsizetype start = pixels.size();
    // Packs the indices most significant first: at 4 bits and w = 3, row 0 has indices 0, 3, 6,
    // which become 0x03 and then 0x60, and two pad bytes follow.
    if (bits <= 8) {
      int acc = 0, used = 0;
      for (int x = 0; x < w; ++x) {
        acc = (acc << bits) | patternIndex(x, y, bits);
        used += bits;
        if (used == 8) {
          pixels.append(char(acc));
          acc = used = 0;
        }
      }
      // Shifts a partial last byte so its pixels sit in the high bits.
      if (used) pixels.append(char(acc << (8 - used)));
    } else {
      for (int x = 0; x < w; ++x) {
        // patternIndex caps its modulus at 2^8, so the index is below 256 before it is scaled.
        const int v = patternIndex(x, y, 16) * 2311;
        if (bits == 16) le16(pixels, v & 0x7FFF);
        else pixels.append(char(v)).append(char(v >> 8)).append(char(v >> 3));
      }
    }
    padRow(pixels, start);
  }
  // Only images of 8 bits or fewer get a palette; 16- and 24-bit pixels start right at offset 54.
  return bmpFile(w, h, bits, 0, bits <= 8 ? patternPalette(bits) : std::vector<std::uint32_t>{}, pixels);
}

QByteArray bmpBitFields(int w, int h, int bits) {
  QByteArray pixels;
  for (int y = 0; y < h; ++y) {
    const qsizetype start = pixels.size();
    for (int x = 0; x < w; ++x) {
      const int v = patternIndex(x, y, 16) * 2311;
      // Keeps all 16 bits, because these masks give green six bits and use the top bit.
      if (bits == 16) le16(pixels, v & 0xFFFF);  // 5-6-5
      else le32(pixels, std::int64_t(v) * 97 & 0xFFFFFF);
    }
    padRow(pixels, start);
  }
  // The three masks are written where a palette would go, so the pixels start at 54 + 12 = 66.
  const std::vector<std::uint32_t> masks =
      bits == 16 ? std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F} : std::vector<std::uint32_t>{0xFF0000, 0xFF00, 0xFF};
  return bmpFile(w, h, bits, 3, masks, pixels);
}

QByteArray bmpRle(int w, int h, int bits) {
  // Runs of two pixels each, an end-of-line after every row and an end-of-bitmap.
  QByteArray data;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; x += 2) {
      const int count = std::min(2, w - x);
      const int a = patternIndex(x, y, bits), b = patternIndex(x + 1, y, bits);
      // In RLE8 the run repeats index a for both pixels; in RLE4 the byte alternates the nibbles a
      // and b. An odd last run has count 1, so only a is drawn.
      data.append(char(count)).append(char(bits == 8 ? a : (a << 4) | b));
    }
    // The escape pair 0, 0 ends the line.
    data.append('\0').append('\0');
  }
  // The escape pair 0, 1 ends the bitmap.
  data.append('\0').append('\1');
  // Compression 1 is RLE8 and 2 is RLE4.
  return bmpFile(w, h, bits, bits == 8 ? 1 : 2, patternPalette(bits), data);
}

QByteArray lzwData(const std::vector<std::uint8_t>& indices) {
  // A clear code before every 250 literals keeps the code width at 9 bits.
  QByteArray out;
  // The minimum code size is 8, so code 256 is clear and 257 is end of information.
  out.append(char(8));
  std::vector<int> codes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % 250 == 0) codes.push_back(256);
    codes.push_back(indices[i]);
  }
  codes.push_back(257);
  QByteArray bits;
  std::uint32_t acc = 0;
  int n = 0;
  for (int c : codes) {
    // Codes are packed least significant bit first, 9 bits each; for example 256 and then 0 give
    // the bytes 00 01, and 2 bits stay pending.
    acc |= std::uint32_t(c) << n;
    n += 9;
    while (n >= 8) {
      bits.append(char(acc & 0xFF));
      acc >>= 8;
      n -= 8;
    }
  }
  // Flushes the fewer than 8 remaining bits as the last byte.
  if (n) bits.append(char(acc));
  // Splits the stream into sub-blocks of at most 255 bytes, each led by its length.
  for (qsizetype i = 0; i < bits.size(); i += 255) {
    const QByteArray part = bits.mid(i, 255);
    out.append(char(part.size())).append(part);
  }
  // A zero-length sub-block ends the image data.
  out.append('\0');
  return out;
}

QByteArray gce(int transparent) {
  QByteArray b("\x21\xF9\x04", 3);
  // Bit 0 of the packed byte is the transparency flag. Two zero delay bytes, the transparent index
  // (0 when transparent is negative) and the block terminator follow.
  b.append(char(transparent >= 0 ? 1 : 0)).append(2, '\0').append(char(std::max(transparent, 0))).append('\0');
  return b;
}

QByteArray gifImage(int left, int top, int w, int h, const std::vector<std::uint8_t>& indices) {
  QByteArray b(1, char(0x2C));
  le16(b, left);
  le16(b, top);
  le16(b, w);
  le16(b, h);
  // A packed byte of 0 means no local colour table and no interlacing.
  b.append('\0');
  return b + lzwData(indices);
}

QByteArray gif(int screenW, int screenH, const QByteArray& body) {
  QByteArray b("GIF89a");
  le16(b, screenW);
  le16(b, screenH);
  // 0x81 sets the global-table flag with a size field of 1, so the table has 2^(1+1) = 4 entries,
  // the 12 bytes that follow. The background index and aspect ratio are 0.
  b.append(char(0x81)).append('\0').append('\0');
  b.append(QByteArray("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12));
  return b + body + char(0x3B);
}

QByteArray iconFile(int type, const std::vector<std::tuple<int, int, int, QByteArray>>& entries) {
  QByteArray b;
  le16(b, 0);
  le16(b, type);
  le16(b, int(entries.size()));
  // Image data starts after the 6-byte header and one 16-byte directory entry per image.
  std::int64_t offset = 6 + 16 * std::int64_t(entries.size());
  for (const auto& [w, h, bits, data] : entries) {
    // Only the low byte of each dimension is stored, so 256 is written as 0; the colour count and
    // reserved bytes are 0.
    b.append(char(w & 0xFF)).append(char(h & 0xFF)).append('\0').append('\0');
    le16(b, 1);
    le16(b, bits);
    le32(b, data.size());
    le32(b, offset);
    offset += data.size();
  }
  for (const auto& e : entries) b += std::get<3>(e);
  return b;
}

QByteArray entry32(int size, std::uint8_t alpha) {
  // The height is doubled because the DIB holds the colour rows and then the AND-mask rows.
  QByteArray b = infoHeader(size, 2 * size, 32);
  for (int i = 0; i < size * size; ++i) b.append(char(10)).append(char(20)).append(char(30)).append(char(alpha));
  // Adds an all-zero AND mask whose rows are padded to 32 bits: a size of 16 gives 4 bytes per
  // row.
  b.append(QByteArray(((size + 31) / 32) * 4 * size, '\0'));
  return b;
}

QByteArray entry4(int size) {
  QByteArray b = infoHeader(size, 2 * size, 4);
  for (int i = 0; i < 16; ++i) le32(b, i == 1 ? 0x00FF0000 : 0);  // index 1 red
  // Rows are 4 bits per pixel padded to 4 bytes: a size of 16 gives 8 bytes of 0x11, index 1 in
  // both nibbles.
  const int row = ((size * 4 + 31) / 32) * 4;
  for (int y = 0; y < size; ++y) b.append(QByteArray(row, char(0x11)));
  const int maskRow = ((size + 31) / 32) * 4;
  // 0x80 sets the mask bit of each row's first pixel only.
  for (int y = 0; y < size; ++y) b.append(char(0x80)).append(QByteArray(maskRow - 1, '\0'));
  return b;
}

}  // namespace suite::test
