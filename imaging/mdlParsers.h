// SPDX-License-Identifier: MIT
#pragma once
// Routines the format readers share: bounds-checked little- and big-endian reads, row sizes, the
// platform picture loader, and window regions from an image's alpha.
#include "platform/drawing/GdiTypes.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

class cls32bppDIB;

namespace mdlParsers {

// The window of a byte array that a reader works on: `length` bytes from `offset`, both clamped
// to the array. Every read checks the bounds and gives nothing past the end.
class ByteWindow {
 public:
  ByteWindow(const QByteArray& bytes, std::int64_t offset, std::int64_t length);
  std::int64_t size() const { return size_; }
  const std::uint8_t* data() const { return data_; }
  bool has(std::int64_t at, std::int64_t count) const { return at >= 0 && count >= 0 && at <= size_ - count; }
  std::optional<std::uint32_t> u8(std::int64_t at) const;
  std::optional<std::uint32_t> u16(std::int64_t at) const;
  std::optional<std::uint32_t> u32(std::int64_t at) const;
  std::int64_t offset() const { return offset_; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::int64_t offset_ = 0;
  std::int64_t size_ = 0;
};

bool IsByteArrayEmpty(const QByteArray& bytes);
// Bytes of one row padded to 4 bytes: ((width × bits + 31) with the low five bits cleared) / 8;
// -1 when that does not fit in 32 bits.
std::int64_t RowByteSize(int bitsPerPixel, int width);
std::uint32_t SwapByteOrder(std::uint32_t value);
// A big-endian 32-bit field at `p` (four bytes the caller has checked), and one appended to `out`.
std::uint32_t readBe32(const std::uint8_t* p);
void appendBe32(QByteArray& out, std::uint32_t value);
// A little-endian 16-bit field written over bytes[at, at + 2), which the caller has checked.
void writeLe16(QByteArray& bytes, std::int64_t at, std::uint16_t value);
// The platform picture loader over `length` bytes from `offset`, within the kit's size limit.
platform::HPICTURE PictureFromBytes(const QByteArray& bytes, std::int64_t offset, std::int64_t length);

// A region of the pixels whose alpha is not 0 (the whole image when it has no alpha), in
// top-down coordinates; nullptr for an empty image or when no pixel is covered.
platform::HRGN RegionFromAlpha(const cls32bppDIB& dib);
// A region of rects[first..last].
platform::HRGN RegionFromRects(const std::vector<platform::RECT>& rects, std::size_t first, std::size_t last);

}  // namespace mdlParsers
