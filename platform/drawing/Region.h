// SPDX-License-Identifier: MIT
#pragma once
// Regions: sets of pixels made from rectangles, rounded rectangles, ellipses and rectangle lists,
// combined by OR, AND, XOR and DIFF. They cover exactly the pixels that the same shapes fill.
#include "GdiTypes.h"

#include <memory>
#include <vector>

class QRegion;

namespace platform {

class Region {
 public:
  Region();
  explicit Region(const QRegion& area);
  ~Region();
  Region(const Region& other);
  Region& operator=(const Region& other);

  const QRegion& area() const { return *area_; }
  void setArea(const QRegion& area);

 private:
  std::unique_ptr<QRegion> area_;
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
// The union of the rectangles; empty rectangles are left out.
HRGN ExtCreateRegion(const std::vector<RECT>& rects);
// `dst` := a op b (b is ignored for RGN_COPY). Gives the kind of the result, or RGN_ERROR.
int CombineRgn(const HRGN& dst, const HRGN& a, const HRGN& b, int mode);
bool PtInRegion(const HRGN& region, int x, int y);
// The bounding box; gives the region's kind.
int GetRgnBox(const HRGN& region, RECT& box);
bool OffsetRgn(const HRGN& region, int dx, int dy);
bool EqualRgn(const HRGN& a, const HRGN& b);

}  // namespace platform
