// SPDX-License-Identifier: MIT
#include "Region.h"

#include "ShapeSpans.h"

#include <QList>
#include <QRect>
#include <QRegion>

namespace platform {

// Each constructor allocates its own QRegion, which is what lets area() and setArea() dereference
// area_ without a check.
Region::Region() : area_(std::make_unique<QRegion>()) {}
Region::Region(const QRegion& area) : area_(std::make_unique<QRegion>(area)) {}
Region::~Region() = default;
Region::Region(const Region& other) : area_(std::make_unique<QRegion>(*other.area_)) {}
// The other area is copied into the QRegion this Region already owns instead of replacing the
// pointer, so a reference taken from area() keeps pointing at the current area, and
// self-assignment is harmless.
Region& Region::operator=(const Region& other) {
  *area_ = *other.area_;
  return *this;
}
void Region::setArea(const QRegion& area) { *area_ = area; }

namespace {

// Each span becomes a rectangle one pixel high. The spans come from roundedRect top to bottom with
// at most one per row, so the rectangles do not overlap.
HRGN fromSpans(const std::vector<spans::Span>& rows) {
  QList<QRect> rects;
  rects.reserve(qsizetype(rows.size()));
  for (const spans::Span& s : rows) rects.append(QRect(s.x0, s.y, s.x1 - s.x0, 1));
  QRegion area;
  area.setRects(rects.constData(), int(rects.size()));
  return std::make_shared<Region>(area);
}

// A region made from spans of a curved shape holds many rectangles, so it reports COMPLEXREGION; a
// plain rectangle reports SIMPLEREGION.
int kindOf(const QRegion& area) {
  if (area.isEmpty()) return NULLREGION;
  return area.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  // Reversed corners are normalised so width and height are never negative: (10, 20, 0, 5) becomes
  // the box x 0..10, y 5..20.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  return std::make_shared<Region>(QRegion(left, top, right - left, bottom - top));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  return fromSpans(spans::roundedRect(left, top, right, bottom, cornerWidth, cornerHeight));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  // An ellipse is a rounded rectangle whose corner ellipse is the whole box.
  return fromSpans(spans::roundedRect(left, top, right, bottom, right - left, bottom - top));
}

// The union of rects[from, to), joined pairwise so that long lists stay fast.
static QRegion unionOf(const std::vector<RECT>& rects, std::size_t from, std::size_t to) {
  // This needs to > from. ExtCreateRegion never calls it with an empty list, and an empty
  // rectangle adds an empty QRegion, which leaves the union unchanged.
  if (to - from == 1) {
    const RECT& r = rects[from];
    return r.isEmpty() ? QRegion() : QRegion(r.left, r.top, r.width(), r.height());
  }
  // Halving the range keeps the recursion depth near log2 of the count: five rectangles split into
  // [0, 2) and [2, 5).
  const std::size_t mid = from + (to - from) / 2;
  return unionOf(rects, from, mid).united(unionOf(rects, mid, to));
}

HRGN ExtCreateRegion(const std::vector<RECT>& rects) {
  return std::make_shared<Region>(rects.empty() ? QRegion() : unionOf(rects, 0, rects.size()));
}

int CombineRgn(const HRGN& dst, const HRGN& a, const HRGN& b, int mode) {
  // The result is built in a local first, so dst may be the same region as a or b.
  if (!dst || !a || (mode != RGN_COPY && !b)) return RGN_ERROR;
  QRegion result;
  switch (mode) {
    case RGN_AND: result = a->area().intersected(b->area()); break;
    case RGN_OR: result = a->area().united(b->area()); break;
    case RGN_XOR: result = a->area().xored(b->area()); break;
    case RGN_DIFF: result = a->area().subtracted(b->area()); break;
    case RGN_COPY: result = a->area(); break;
    // An unknown mode returns before setArea, so dst keeps its old area.
    default: return RGN_ERROR;
  }
  dst->setArea(result);
  return kindOf(result);
}

bool PtInRegion(const HRGN& region, int x, int y) { return region && region->area().contains(QPoint(x, y)); }

int GetRgnBox(const HRGN& region, RECT& box) {
  if (!region) return RGN_ERROR;
  const QRect r = region->area().boundingRect();
  // The right and bottom edges are computed as left + width and top + height, which makes them
  // exclusive like RECT. An empty region yields an all-zero box.
  box = r.isEmpty() ? RECT{} : RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return kindOf(region->area());
}

bool OffsetRgn(const HRGN& region, int dx, int dy) {
  if (!region) return false;
  region->setArea(region->area().translated(dx, dy));
  return true;
}

// A null on either side compares unequal, even when both are null.
bool EqualRgn(const HRGN& a, const HRGN& b) { return a && b && a->area() == b->area(); }

}  // namespace platform
