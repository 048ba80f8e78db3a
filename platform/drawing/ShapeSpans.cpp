// SPDX-License-Identifier: MIT
#include "ShapeSpans.h"

#include <algorithm>
#include <cmath>

namespace platform::spans {
namespace {

// Half the width of an ellipse of radii (rx, ry) at vertical distance dy from its centre.
double halfWidthAt(double rx, double ry, double dy) {
  // A row at or beyond the ellipse's vertical radius gets -1, meaning no pixels. Callers only
  // reach this with eh > 0, so ry is never zero.
  const double t = dy / ry;
  return t >= 1.0 ? -1.0 : rx * std::sqrt(1.0 - t * t);
}

}  // namespace

std::vector<Span> roundedRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  std::vector<Span> rows;
  // A reversed or empty box yields no spans; unlike CreateRectRgn, nothing is swapped.
  if (right <= left || bottom <= top) return rows;
  // A negative corner size gives square corners, and one larger than the box is cut to the box,
  // which makes an ellipse.
  const int ew = std::clamp(cornerWidth, 0, right - left);
  const int eh = std::clamp(cornerHeight, 0, bottom - top);
  const double rx = ew / 2.0;
  const double ry = eh / 2.0;
  const double topCentre = top + ry;
  const double bottomCentre = bottom - ry;
  const double leftCentre = left + rx;
  const double rightCentre = right - rx;
  rows.reserve(std::size_t(bottom - top));
  for (int y = top; y < bottom; ++y) {
    const double cy = y + 0.5;
    int x0 = left;
    int x1 = right;
    // Only rows whose centre lies above the top corner centres or below the bottom ones are
    // curved; all rows between them span the full width.
    if (ew > 0 && eh > 0 && (cy < topCentre || cy > bottomCentre)) {
      const double dy = cy < topCentre ? topCentre - cy : cy - bottomCentre;
      const double half = halfWidthAt(rx, ry, dy);
      // Rows outside the curve are skipped, so the result can have fewer spans than the box has
      // rows.
      if (half < 0) continue;
      // Pixel x is covered when its centre x + 0.5 lies within [leftCentre - half, rightCentre +
      // half]. For a 10 × 10 ellipse at row 0, half is about 2.18, giving x0 = ceil(2.32) = 3 and
      // x1 = floor(6.68) + 1 = 7, so pixels 3 to 6.
      x0 = int(std::ceil(leftCentre - half - 0.5));
      x1 = int(std::floor(rightCentre + half - 0.5)) + 1;
      x0 = std::max(x0, left);
      x1 = std::min(x1, right);
    }
    if (x1 > x0) rows.push_back({y, x0, x1});
  }
  return rows;
}

std::vector<Span> outline(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight,
                          int penWidth) {
  const std::vector<Span> outer = roundedRect(left, top, right, bottom, cornerWidth, cornerHeight);
  // The inner shape is inset by the pen width on every side, and its corners shrink by twice that
  // width, so both curves share their centres.
  const std::vector<Span> inner =
      roundedRect(left + penWidth, top + penWidth, right - penWidth, bottom - penWidth,
                  cornerWidth - 2 * penWidth, cornerHeight - 2 * penWidth);
  std::vector<Span> result;
  // Both lists ascend by y with at most one span per row, so a single forward index walks the
  // inner list.
  std::size_t i = 0;
  for (const Span& s : outer) {
    while (i < inner.size() && inner[i].y < s.y) ++i;
    if (i < inner.size() && inner[i].y == s.y && inner[i].x0 > s.x0 && inner[i].x1 < s.x1) {
      result.push_back({s.y, s.x0, inner[i].x0});
      result.push_back({s.y, inner[i].x1, s.x1});
    } else if (i < inner.size() && inner[i].y == s.y) {
      // An inner row touching an edge leaves the parts of the outer row outside it.
      if (inner[i].x0 > s.x0) result.push_back({s.y, s.x0, inner[i].x0});
      if (inner[i].x1 < s.x1) result.push_back({s.y, inner[i].x1, s.x1});
    } else {
      // A row with no inner span, as in the top and bottom pen bands or when the inset shape is
      // empty, is kept whole.
      result.push_back(s);
    }
  }
  return result;
}

}  // namespace platform::spans
