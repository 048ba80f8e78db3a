// SPDX-License-Identifier: MIT
#pragma once
// A 32-bit bitmap: rows of width × 4 bytes, bottom row first in memory, each pixel blue, green,
// red, alpha. DIB sections hand this memory to their owner, who reads and writes it directly.
#include "GdiTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

// Bitmaps are refused above this many pixels (256 megapixels, 1 GiB of pixel memory).
constexpr std::int64_t kMaxBitmapPixels = std::int64_t(1) << 28;

// The pixel value stored for a plain colour: blue, green, red, and alpha 0, as drawing calls
// leave it.
constexpr std::uint32_t pixelOf(COLORREF c) {
  return (c & 0x0000FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF colorOf(std::uint32_t pixel) {
  return (pixel & 0x0000FF00u) | ((pixel & 0xFFu) << 16) | ((pixel >> 16) & 0xFFu);
}

// A bitmap has `scale` device pixels per logical pixel along each axis (1 for every bitmap but
// the drawing surfaces of controls on a high-density screen). Drawing calls take logical
// coordinates and paint the device pixels they cover; width(), height(), row() and pixel() are
// in device pixels, the bitmap's memory as it lies.
class Bitmap {
 public:
  // A bitmap of width × height logical pixels with every byte 0, or nullptr when the size or the
  // scale is not positive, the device size is above the cap, or the memory cannot be had.
  static HBITMAP create(int width, int height, int scale = 1);
  // The same with the pixel memory left as the allocator gives it, for a caller that writes every
  // pixel before anything reads one (an image decoder).
  static HBITMAP createForOverwrite(int width, int height, int scale = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  int scale() const { return scale_; }
  int logicalWidth() const { return width_ / scale_; }
  int logicalHeight() const { return height_ / scale_; }
  int stride() const { return width_ * 4; }
  std::size_t byteCount() const { return std::size_t(stride()) * std::size_t(height_); }

  // The device pixels that a rectangle given in logical pixels covers.
  RECT deviceRect(const RECT& logical) const {
    return {logical.left * scale_, logical.top * scale_, logical.right * scale_, logical.bottom * scale_};
  }
  // Those of them that lie inside the bitmap; empty when none does.
  RECT deviceArea(const RECT& logical) const {
    const RECT device = deviceRect(logical);
    return {std::max(device.left, 0), std::max(device.top, 0), std::min(device.right, width_),
            std::min(device.bottom, height_)};
  }

  std::uint8_t* bits() { return bits_.get(); }
  const std::uint8_t* bits() const { return bits_.get(); }

  // Row y as seen on the screen (0 at the top).
  std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(bits_.get() + rowOffset(y)); }
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(bits_.get() + rowOffset(y));
  }

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
  void setPixel(int x, int y, std::uint32_t value) { row(y)[x] = value; }

 private:
  Bitmap(int width, int height, int scale, std::unique_ptr<std::uint8_t[]> bits)
      : width_(width), height_(height), scale_(scale), bits_(std::move(bits)) {}
  std::size_t rowOffset(int y) const { return std::size_t(height_ - 1 - y) * std::size_t(stride()); }

  int width_;
  int height_;
  int scale_;
  std::unique_ptr<std::uint8_t[]> bits_;
};

// What GetObject tells of a bitmap.
struct BITMAP {
  int bmType = 0;
  int bmWidth = 0;
  int bmHeight = 0;
  int bmWidthBytes = 0;
  int bmPlanes = 1;
  int bmBitsPixel = 32;
  std::uint8_t* bmBits = nullptr;
};
bool GetObject(const HBITMAP& bitmap, BITMAP& out);

// A bitmap that the screen can show; on this platform every bitmap is a 32-bit DIB.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

}  // namespace platform
