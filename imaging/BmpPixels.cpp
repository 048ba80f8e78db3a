// SPDX-License-Identifier: MIT
#include "imaging/BmpPixels.h"

#include "imaging/cls32bppDIB.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace imaging::bmp {
namespace {

using mdlParsers::ByteWindow;

constexpr std::int64_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kLargestInfoHeaderBytes = 124;

// Colour-table entries as pixels (blue, green, red, alpha 0); entries the file does not give are
// black.
using Palette = std::array<std::uint32_t, 256>;

// The colour table for depths up to 8 bits (4 bytes an entry, 3 in a core header), or nothing when
// the data does not hold it. A Windows header's used-colours count shortens it.
std::optional<Palette> readPalette(const ByteWindow& w, const Header& h) {
  Palette palette{};
  if (h.bitCount > 8) return palette;
  const std::uint32_t full = 1u << h.bitCount;
  const std::uint32_t entries = !h.core() && h.colorsUsed && h.colorsUsed < full ? h.colorsUsed : full;
  const std::int64_t entryBytes = h.core() ? 3 : 4;
  const std::int64_t at = kFileHeaderBytes + h.headerSize;
  if (!w.has(at, entryBytes * entries)) return std::nullopt;
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::uint8_t* p = w.data() + at + entryBytes * i;
    palette[i] = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
  }
  return palette;
}

// One channel of a 16-bit pixel: the field under `mask`, scaled to 0..255 (0 without a mask).
struct Field {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 1;

  explicit Field(std::uint32_t m) : mask(m) {
    if (mask) {
      shift = std::countr_zero(mask);
      max = mask >> shift;
    }
  }
  std::uint32_t of(std::uint32_t value) const { return mask ? ((value & mask) >> shift) * 255 / max : 0; }
};

// The red, green and blue fields of 16-bit pixels: 5-5-5 unless bit-field masks are given (after a
// 40-byte header, or inside a longer one at the same place).
std::optional<std::array<Field, 3>> readFields(const ByteWindow& w, const Header& h) {
  if (h.compression != kBitFields) return std::array<Field, 3>{Field(0x7C00), Field(0x03E0), Field(0x001F)};
  const std::int64_t at = kFileHeaderBytes + kInfoHeaderBytes;
  if (!w.has(at, 12)) return std::nullopt;
  return std::array<Field, 3>{Field(*w.u32(at)), Field(*w.u32(at + 4)), Field(*w.u32(at + 8))};
}

class RowDecoder {
 public:
  RowDecoder(const Header& h, const Palette& palette, const std::array<Field, 3>& fields)
      : h_(h), palette_(palette), fields_(fields) {}

  void decode(const std::uint8_t* in, std::uint32_t* out) const {
    const int width = h_.width;
    switch (h_.bitCount) {
      case 24: {
        // Four bytes read at once for all but the last pixel, whose fourth byte may lie past the data.
        int x = 0;
        for (; x + 1 < width; ++x) {
          std::uint32_t v;
          std::memcpy(&v, in + 3 * x, 4);
          out[x] = v & 0x00FFFFFFu;
        }
        out[x] = std::uint32_t(in[3 * x]) | (std::uint32_t(in[3 * x + 1]) << 8) | (std::uint32_t(in[3 * x + 2]) << 16);
        return;
      }
      case 16:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = std::uint32_t(in[2 * x]) | (std::uint32_t(in[2 * x + 1]) << 8);
          out[x] = fields_[2].of(v) | (fields_[1].of(v) << 8) | (fields_[0].of(v) << 16);
        }
        return;
      case 8:
        for (int x = 0; x < width; ++x) out[x] = palette_[in[x]];
        return;
      default: {  // 1 and 4 bits, highest bits first
        const int bits = h_.bitCount, perByte = 8 / bits;
        const unsigned mask = (1u << bits) - 1;
        for (int x = 0; x < width; ++x) out[x] = palette_[(in[x / perByte] >> (8 - bits * (x % perByte + 1))) & mask];
      }
    }
  }

 private:
  const Header& h_;
  const Palette& palette_;
  const std::array<Field, 3>& fields_;
};

bool decodeRows(const ByteWindow& w, const Header& h, const Palette& palette, cls32bppDIB& dib) {
  const std::optional<std::array<Field, 3>> fields = readFields(w, h);
  if (!fields) return false;
  const std::int64_t rows = std::abs(std::int64_t(h.height));
  const std::int64_t rowBytes = mdlParsers::RowByteSize(h.bitCount, h.width);
  if (!dib.initializeForOverwrite(h.width, int(rows))) return false;  // every pixel is written below
  const RowDecoder decoder(h, palette, *fields);
  for (std::int64_t r = 0; r < rows; ++r) {
    const std::int64_t memoryRow = h.height > 0 ? r : rows - 1 - r;  // the DIB keeps the bottom row first
    decoder.decode(w.data() + h.pixelsAt + r * rowBytes,
                   reinterpret_cast<std::uint32_t*>(dib.BitsPointer() + memoryRow * dib.ScanWidth()));
  }
  return true;
}

// Runs and literal strings of 8- or 4-bit indices, bottom row first, with end-of-line, delta and
// end-of-bitmap codes. Writes beyond a row's end are dropped; a command cut short ends the stream.
class RunLengthDecoder {
 public:
  RunLengthDecoder(const std::uint8_t* data, std::int64_t size, bool fourBits, const Palette& palette, cls32bppDIB& dib)
      : data_(data), size_(size), fourBits_(fourBits), palette_(palette), dib_(dib) {}

  void run() {
    while (y_ < dib_.Height() && pos_ + 2 <= size_) {
      const int count = data_[pos_], value = data_[pos_ + 1];
      pos_ += 2;
      if (count > 0) {
        for (int i = 0; i < count; ++i) put(fourBits_ ? (i % 2 ? value & 0x0F : value >> 4) : value);
      } else if (value == 0) {  // end of line
        x_ = 0;
        ++y_;
      } else if (value == 1) {  // end of bitmap
        return;
      } else if (value == 2) {  // delta: right and up
        if (pos_ + 2 > size_) return;
        x_ += data_[pos_];
        y_ += data_[pos_ + 1];
        pos_ += 2;
      } else if (!literal(value)) {
        return;
      }
    }
  }

 private:
  // `count` indices stored as they are, padded to a 16-bit boundary.
  bool literal(int count) {
    const std::int64_t bytes = fourBits_ ? (count + 1) / 2 : count;
    if (pos_ + bytes > size_) return false;
    for (int i = 0; i < count; ++i) {
      const int b = data_[pos_ + (fourBits_ ? i / 2 : i)];
      put(fourBits_ ? (i % 2 ? b & 0x0F : b >> 4) : b);
    }
    pos_ += bytes + (bytes & 1);
    return true;
  }

  void put(int index) {
    if (x_ < dib_.Width() && y_ < dib_.Height())
      reinterpret_cast<std::uint32_t*>(dib_.BitsPointer() + y_ * dib_.ScanWidth())[x_] = palette_[std::size_t(index)];
    ++x_;
  }

  const std::uint8_t* data_;
  std::int64_t size_;
  bool fourBits_;
  const Palette& palette_;
  cls32bppDIB& dib_;
  std::int64_t pos_ = 0;
  std::int64_t x_ = 0;
  std::int64_t y_ = 0;  // rows from the bottom
};

bool decodeRunLength(const ByteWindow& w, const Header& h, const Palette& palette, cls32bppDIB& dib) {
  if (!dib.InitializeDIB(h.width, h.height)) return false;  // pixels the stream does not reach stay 0
  const std::int64_t size = h.imageSize ? std::int64_t(h.imageSize) : w.size() - h.pixelsAt;
  RunLengthDecoder(w.data() + h.pixelsAt, size, h.compression == kRle4, palette, dib).run();
  return true;
}

}  // namespace

std::optional<Header> readHeader(const ByteWindow& w) {
  if (!w.has(0, 2) || w.data()[0] != 'B' || w.data()[1] != 'M') return std::nullopt;
  const auto pixelsAt = w.u32(10), headerSize = w.u32(kFileHeaderBytes);
  if (!pixelsAt || !headerSize) return std::nullopt;
  Header h;
  h.pixelsAt = *pixelsAt;
  h.headerSize = *headerSize;
  if (h.core()) {
    const auto width = w.u16(18), height = w.u16(20), bits = w.u16(24);
    if (!width || !height || !bits) return std::nullopt;
    h.width = std::int32_t(*width);
    h.height = std::int32_t(*height);
    h.bitCount = int(*bits);
    return h;
  }
  const auto width = w.u32(18), height = w.u32(22), bits = w.u32(28) /* low word */, compression = w.u32(30),
             imageSize = w.u32(34);
  if (!width || !height || !bits || !compression || !imageSize) return std::nullopt;
  h.width = std::int32_t(*width);
  h.height = std::int32_t(*height);
  h.bitCount = int(*bits & 0xFFFF);
  h.compression = *compression;
  h.imageSize = *imageSize;
  h.colorsUsed = w.u32(46).value_or(0);
  return h;
}

std::int64_t pixelBlockBytes(const Header& h) {
  if (h.compression != kRgb && h.compression != kBitFields && h.compression != kAlphaBitFields) return h.imageSize;
  const std::int64_t row = mdlParsers::RowByteSize(h.bitCount, h.width);
  return row < 0 ? -1 : row * std::abs(std::int64_t(h.height));
}

bool decodedByKit(const Header& h) {
  if (h.core()) return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24;
  if (h.headerSize < kInfoHeaderBytes || h.headerSize > kLargestInfoHeaderBytes) return false;
  switch (h.compression) {
    case kRgb: return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24;
    case kBitFields: return h.bitCount == 16;
    case kRle8: return h.bitCount == 8;
    case kRle4: return h.bitCount == 4;
    default: return false;
  }
}

bool decode(const ByteWindow& w, const Header& h, cls32bppDIB& dib) {
  dib.DestroyDIB();
  const std::optional<Palette> palette = readPalette(w, h);
  if (!palette || !w.has(h.pixelsAt, pixelBlockBytes(h))) return false;
  if (!h.runLength()) return decodeRows(w, h, *palette, dib);
  // Run-length bitmaps are stored bottom row first only.
  return h.height > 0 && decodeRunLength(w, h, *palette, dib);
}

}  // namespace imaging::bmp
