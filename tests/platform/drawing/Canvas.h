// SPDX-License-Identifier: MIT
#pragma once
// A memory drawing context over a fresh bitmap, for pixel-level tests; `scale` device pixels per
// logical pixel (sizes and coordinates stay logical).
#include "platform/drawing/Drawing.h"

namespace suite::test {

class Canvas {
 public:
  Canvas(int width, int height, platform::COLORREF fill = 0xFFFFFF, int scale = 1)
      : bitmap_(platform::Bitmap::create(width, height, scale)) {
    old_ = platform::SelectObject(dc_, bitmap_);
    platform::FillRect(dc_, {0, 0, width, height}, platform::CreateSolidBrush(fill));
  }
  ~Canvas() { platform::SelectObject(dc_, old_); }

  platform::HDC dc() const { return dc_; }
  platform::Bitmap& bitmap() const { return *bitmap_; }
  // The colour at (x, y), 0x00BBGGRR.
  platform::COLORREF at(int x, int y) const { return platform::GetPixel(dc_, x, y); }
  // The stored pixel at device pixel (x, y).
  std::uint32_t raw(int x, int y) const { return bitmap_->pixel(x, y); }

 private:
  platform::MemoryDC dc_;
  platform::HBITMAP bitmap_;
  platform::HBITMAP old_;
};

}  // namespace suite::test
