// SPDX-License-Identifier: MIT
#include "Bitmap.h"

#include <algorithm>
#include <new>

namespace platform {

HBITMAP Bitmap::create(int width, int height, int scale) {
  HBITMAP bitmap = createForOverwrite(width, height, scale);
  // Every byte 0 gives black pixels with alpha 0, the value pixelOf stores for black.
  if (bitmap) std::fill_n(bitmap->bits(), bitmap->byteCount(), std::uint8_t(0));
  return bitmap;
}

HBITMAP Bitmap::createForOverwrite(int width, int height, int scale) {
  if (width <= 0 || height <= 0 || scale <= 0) return nullptr;
  // Products are taken in 64 bits, and each side is checked alone before the area. For example,
  // 20000 × 20000 gives 400,000,000 pixels, above the cap of 268,435,456, so it is refused.
  const std::int64_t deviceWidth = std::int64_t(width) * scale;
  const std::int64_t deviceHeight = std::int64_t(height) * scale;
  if (deviceWidth > kMaxBitmapPixels || deviceHeight > kMaxBitmapPixels ||
      deviceWidth * deviceHeight > kMaxBitmapPixels)
    return nullptr;
  // Below the cap this is at most 1 GiB, and each device side fits an int.
  const std::size_t bytes = std::size_t(deviceWidth) * std::size_t(deviceHeight) * 4;
  std::unique_ptr<std::uint8_t[]> memory(new (std::nothrow) std::uint8_t[bytes]);
  if (!memory) return nullptr;
  return HBITMAP(new Bitmap(int(deviceWidth), int(deviceHeight), scale, std::move(memory)));
}

bool GetObject(const HBITMAP& bitmap, BITMAP& out) {
  if (!bitmap) return false;
  // Resetting first leaves the fields not set below at their defaults: 1 plane, 32 bits per pixel.
  out = BITMAP{};
  out.bmWidth = bitmap->width();
  out.bmHeight = bitmap->height();
  out.bmWidthBytes = bitmap->stride();
  out.bmBits = bitmap->bits();
  return true;
}

// The context plays no part; every bitmap is made the same way.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return Bitmap::create(width, height); }

}  // namespace platform
