// SPDX-License-Identifier: MIT
#pragma once
// BMP headers (the 12-byte OS/2 core header and the 40-byte and longer Windows headers) and the
// kit's own decoder of the pixel blocks that it reads straight into a DIB: uncompressed 1, 4, 8
// and 24 bits, 16 bits as 5-5-5 or bit fields, and run-length encoded 8 and 4 bits. Pixels come
// out as blue, green, red and alpha 0, the form of a bitmap without alpha.
#include "imaging/mdlParsers.h"

#include <cstdint>
#include <optional>

class cls32bppDIB;

namespace imaging::bmp {

constexpr std::uint32_t kCoreHeaderBytes = 12;  // the OS/2 header

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

struct Header {
  std::uint32_t headerSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;       // negative: top row first
  int bitCount = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t imageSize = 0;   // the stored size of the pixel block; 0 when not stored
  std::uint32_t colorsUsed = 0;
  std::uint32_t pixelsAt = 0;    // offset of the pixel block

  bool core() const { return headerSize == kCoreHeaderBytes; }
  bool runLength() const { return compression == kRle8 || compression == kRle4; }
};

// The header of a file that begins with "BM", or nothing (another format, or a header that the
// data does not hold).
std::optional<Header> readHeader(const mdlParsers::ByteWindow& w);

// The bytes of the pixel block that the header declares: whole padded rows for uncompressed and
// bit-field bitmaps, the stored size for compressed ones; -1 when rows of that width cannot exist.
std::int64_t pixelBlockBytes(const Header& h);

// Whether the kit decodes this kind of pixel block itself (else the platform picture loader does).
bool decodedByKit(const Header& h);

// Decodes the pixel block into `dib` at the header's size (already checked against the size
// limit). An uncompressed block must hold every row. A run-length stream ends at its
// end-of-bitmap code, at the end of its stored size (or of the data when none is stored), or
// at a command cut short; pixels it does not reach stay 0. False (and `dib` empty) when the
// palette or the block is not in the data or the description cannot be decoded.
bool decode(const mdlParsers::ByteWindow& w, const Header& h, cls32bppDIB& dib);

}  // namespace imaging::bmp
