// SPDX-License-Identifier: MIT
#include "ButtonGradient.h"

#include "platform/drawing/DibBits.h"

#include <cstdint>
#include <vector>

namespace button {

using namespace platform;

void FillLinearGradient(HDC dc, int x, int y, int w, int h, COLORREF a, COLORREF b, GradientDirection direction) {
  // An empty or inverted rectangle draws nothing.
  if (w <= 0 || h <= 0) return;
  // A diagonal index r + j runs from 0 to w + h - 2, so those directions need w + h - 1 entries.
  // Directions that draw nothing still get a ramp of that length.
  const int n = direction == GradientDirection::LeftToRight  ? w
                : direction == GradientDirection::TopToBottom ? h
                                                              : w + h - 1;
  const int m = n - 1;
  std::vector<std::uint32_t> ramp(static_cast<std::size_t>(n));
  const int ar = GetRValue(a), ag = GetGValue(a), ab = GetBValue(a);
  const int br = GetRValue(b), bg = GetGValue(b), bb = GetBValue(b);
  for (int i = 0; i <= m; ++i) {
    // A one-entry ramp takes the halves' sum: 255 and 0 give 127.
    const int r = m > 0 ? ar + ((br - ar) * i) / m : ar / 2 + br / 2;
    const int g = m > 0 ? ag + ((bg - ag) * i) / m : ag / 2 + bg / 2;
    const int bl = m > 0 ? ab + ((bb - ab) * i) / m : ab / 2 + bb / 2;
    // Packed with blue in the low byte, green next and red above, the 32-bit pixel layout the
    // block is drawn with.
    ramp[std::size_t(i)] = std::uint32_t(bl) | (std::uint32_t(g) << 8) | (std::uint32_t(r) << 16);
  }
  // Top-down block: row 0 is the top row.
  std::vector<std::uint32_t> block(std::size_t(w) * std::size_t(h), 0);
  for (int r = 0; r < h; ++r) {
    for (int j = 0; j < w; ++j) {
      int entry = -1;
      switch (direction) {
        case GradientDirection::LeftToRight: entry = j; break;
        case GradientDirection::TopToBottom: entry = r; break;
        case GradientDirection::TopLeftToBottomRight: entry = r + j; break;
        // The bottom row takes entry j, so the ramp starts at the bottom-left corner.
        case GradientDirection::BottomLeftToTopRight: entry = (h - 1 - r) + j; break;
        default: break;
      }
      if (entry >= 0) block[std::size_t(r) * std::size_t(w) + std::size_t(j)] = ramp[std::size_t(entry)];
    }
  }
  BITMAPINFO info;
  info.bmiHeader.biWidth = w;
  // A negative height marks the block as top-down.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biBitCount = 32;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(block.data()), block.size() * 4);
  StretchDIBits(dc, x, y, w, h, 0, 0, w, h, bytes, info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace button
