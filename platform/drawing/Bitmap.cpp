#include "Bitmap.h"

#include <new>

namespace platform {

HBITMAP Bitmap::create(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  if (std::int64_t(width) * std::int64_t(height) > kMaxBitmapPixels) return nullptr;
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
  std::unique_ptr<std::uint8_t[]> memory(new (std::nothrow) std::uint8_t[bytes]());
  if (!memory) return nullptr;
  return HBITMAP(new Bitmap(width, height, std::move(memory)));
}

bool GetObject(const HBITMAP& bitmap, BITMAP& out) {
  if (!bitmap) return false;
  out = BITMAP{};
  out.bmWidth = bitmap->width();
  out.bmHeight = bitmap->height();
  out.bmWidthBytes = bitmap->stride();
  out.bmBits = bitmap->bits();
  return true;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return Bitmap::create(width, height); }

}  // namespace platform
