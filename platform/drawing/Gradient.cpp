// SPDX-License-Identifier: MIT
#include "Gradient.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

std::uint32_t channelAt(std::uint32_t c0, std::uint32_t c1, std::int64_t i, std::int64_t n) {
  // The blend is done on the 16-bit values before taking the high byte: c0 0xFF00, c1 0, i 1 and n
  // 4 give 0xFF00 × 3 / 4 = 0xBF40, stored as 0xBF.
  return std::uint32_t(((std::int64_t(c0) * (n - i) + std::int64_t(c1) * i) / n) >> 8);
}

std::uint32_t colourAt(const TRIVERTEX& a, const TRIVERTEX& b, std::int64_t i, std::int64_t n) {
  // Blue goes to the low byte, green and red above it, and alpha to the top byte.
  return channelAt(a.Blue, b.Blue, i, n) | (channelAt(a.Green, b.Green, i, n) << 8) |
         (channelAt(a.Red, b.Red, i, n) << 16) | (channelAt(a.Alpha, b.Alpha, i, n) << 24);
}

void fillOne(Bitmap& bmp, TRIVERTEX a, TRIVERTEX b, bool vertical) {
  // The rectangle spans both vertices; the colours follow the vertices along the gradient axis,
  // one step per device pixel.
  for (TRIVERTEX* v : {&a, &b}) {
    // Logical coordinates become device pixels through the bitmap's scale.
    v->x *= bmp.scale();
    v->y *= bmp.scale();
  }
  int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  // The bounding box is taken before the swap, so the swap only makes `a` the start of the
  // gradient axis.
  if ((vertical ? a.y > b.y : a.x > b.x)) std::swap(a, b);
  // An empty rectangle draws nothing, which also keeps n above zero.
  if (right <= left || bottom <= top) return;
  // n is the full extent, not the clipped one, so clipping never shifts the colours.
  const std::int64_t n = vertical ? bottom - top : right - left;
  const int x0 = std::max(left, 0), x1 = std::min(right, bmp.width());
  const int y0 = std::max(top, 0), y1 = std::min(bottom, bmp.height());
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = bmp.row(y);
    if (vertical) {
      // std::max keeps the range empty when the rectangle lies wholly off one side.
      std::fill(row + x0, row + std::max(x0, x1), colourAt(a, b, y - top, n));
    } else {
      for (int x = x0; x < x1; ++x) row[x] = colourAt(a, b, x - left, n);
    }
  }
}

}  // namespace

bool GradientFill(HDC dc, const TRIVERTEX* vertices, std::uint32_t vertexCount, const GRADIENT_RECT* mesh,
                  std::uint32_t meshCount, std::uint32_t mode) {
  // A zero meshCount with valid pointers succeeds without drawing.
  if (!dc || !vertices || !mesh) return false;
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V) return false;
  // Every index is checked before any drawing, so a bad mesh leaves the bitmap untouched.
  for (std::uint32_t m = 0; m < meshCount; ++m)
    if (mesh[m].UpperLeft >= vertexCount || mesh[m].LowerRight >= vertexCount) return false;
  for (std::uint32_t m = 0; m < meshCount; ++m)
    fillOne(dc->target(), vertices[mesh[m].UpperLeft], vertices[mesh[m].LowerRight], mode == GRADIENT_FILL_RECT_V);
  return true;
}

}  // namespace platform
