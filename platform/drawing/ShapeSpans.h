// SPDX-License-Identifier: MIT
#pragma once
// The pixels covered by rectangles, rounded rectangles and ellipses, row by row. Shared by the
// shape drawing calls and the region makers, so that a shape and its region cover the same pixels.
#include <vector>

namespace platform::spans {

// Pixels [x0, x1) of row y.
struct Span {
  int y;
  int x0;
  int x1;
};

// The rectangle (left, top)-(right, bottom), right and bottom outside, with corners rounded by an
// ellipse of cornerWidth × cornerHeight (0 for square corners; the box size for an ellipse). A
// pixel is covered when its centre lies inside the shape.
std::vector<Span> roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

// The shape's outline `penWidth` pixels wide: its spans minus those of the shape inset by the width.
std::vector<Span> outline(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight,
                          int penWidth);

}  // namespace platform::spans
