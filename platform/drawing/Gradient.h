// SPDX-License-Identifier: MIT
#pragma once
// Rectangle gradients between two vertices.
#include "DeviceContext.h"

#include <cstdint>

namespace platform {

// Fills each rectangle of `mesh` (indices into `vertices`) with a gradient running from its
// upper-left vertex to its lower-right one, left to right (GRADIENT_FILL_RECT_H) or top to bottom
// (GRADIENT_FILL_RECT_V). Column (or row) i of n takes, per 16-bit channel,
// (c0 × (n − i) + c1 × i) / n, of which the high byte is stored; alpha included.
bool GradientFill(HDC dc, const TRIVERTEX* vertices, std::uint32_t vertexCount, const GRADIENT_RECT* mesh,
                  std::uint32_t meshCount, std::uint32_t mode);

}  // namespace platform
