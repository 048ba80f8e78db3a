// SPDX-License-Identifier: MIT
#include "imaging/mdlParsers.h"

#include "imaging/ImageLimits.h"
#include "imaging/cls32bppDIB.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/Region.h"

#include <QtEndian>

#include <algorithm>

namespace mdlParsers {

// The offset is clamped first so that the length can be clamped to what remains: with 10 bytes,
// offset 12 and length 5 give offset 10 and size 0.
ByteWindow::ByteWindow(const QByteArray& bytes, std::int64_t offset, std::int64_t length) {
  offset_ = std::clamp<std::int64_t>(offset, 0, bytes.size());
  size_ = std::clamp<std::int64_t>(length, 0, bytes.size() - offset_);
  // data_ points into `bytes`, so the window holds only while that array's storage stays where it
  // is.
  data_ = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset_;
}

std::optional<std::uint32_t> ByteWindow::u8(std::int64_t at) const {
  if (!has(at, 1)) return std::nullopt;
  return data_[at];
}
std::optional<std::uint32_t> ByteWindow::u16(std::int64_t at) const {
  if (!has(at, 2)) return std::nullopt;
  return qFromLittleEndian<std::uint16_t>(data_ + at);
}
std::optional<std::uint32_t> ByteWindow::u32(std::int64_t at) const {
  if (!has(at, 4)) return std::nullopt;
  return qFromLittleEndian<std::uint32_t>(data_ + at);
}

bool IsByteArrayEmpty(const QByteArray& bytes) { return bytes.isEmpty(); }

std::int64_t RowByteSize(int bitsPerPixel, int width) {
  if (bitsPerPixel <= 0 || width < 0) return -1;
  // For 24 bits × 5 pixels: 120 + 31 = 151, cleared to 128, then / 8 gives 16 bytes.
  const std::int64_t bytes = ((std::int64_t(width) * bitsPerPixel + 31) & ~std::int64_t(31)) / 8;
  return bytes > 0x7FFFFFFF ? -1 : bytes;
}

std::uint32_t SwapByteOrder(std::uint32_t value) {
  return qbswap(value);
}

std::uint32_t readBe32(const std::uint8_t* p) {
  return qFromBigEndian<std::uint32_t>(p);
}

void appendBe32(QByteArray& out, std::uint32_t value) {
  char bytes[4];
  qToBigEndian(value, bytes);
  out.append(bytes, 4);
}

void writeLe16(QByteArray& bytes, std::int64_t at, std::uint16_t value) {
  qToLittleEndian(value, bytes.data() + at);
}

platform::HPICTURE PictureFromBytes(const QByteArray& bytes, std::int64_t offset, std::int64_t length) {
  const ByteWindow w(bytes, offset, length);
  return platform::PictureFromBytes({w.data(), std::size_t(w.size())}, imaging::maxImagePixels());
}

platform::HRGN RegionFromAlpha(const cls32bppDIB& dib) {
  const int width = dib.Width(), height = dib.Height();
  if (width <= 0 || !dib.handle()) return nullptr;
  // Without alpha, the whole rectangle is the region.
  if (!dib.Alpha()) return platform::CreateRectRgn(0, 0, width, height);
  std::vector<platform::RECT> rects;
  const std::uint8_t* bits = dib.BitsPointer();
  for (int r = 0; r < height; ++r) {  // memory rows, bottom row first
    const std::uint8_t* row = bits + std::size_t(r) * std::size_t(dib.ScanWidth());
    const int y = height - 1 - r;
    // Each run of non-zero alpha becomes one rectangle one pixel high. Alphas 0, 9, 9, 0, 5 on row
    // y give {1, y, 3, y + 1} and {4, y, 5, y + 1}.
    for (int x = 0; x < width;) {
      if (row[4 * x + 3] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && row[4 * x + 3] != 0) ++x;
      rects.push_back({start, y, x, y + 1});
    }
  }
  // Returning on an empty list keeps rects.size() − 1 from wrapping below.
  if (rects.empty()) return nullptr;
  return RegionFromRects(rects, 0, rects.size() - 1);
}

platform::HRGN RegionFromRects(const std::vector<platform::RECT>& rects, std::size_t first, std::size_t last) {
  // The range is inclusive, and a reversed range or a `last` past the end gives nullptr.
  if (first > last || last >= rects.size()) return nullptr;
  return platform::ExtCreateRegion(std::vector<platform::RECT>(rects.begin() + std::ptrdiff_t(first),
                                                               rects.begin() + std::ptrdiff_t(last) + 1));
}

}  // namespace mdlParsers
