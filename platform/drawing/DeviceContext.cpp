// SPDX-License-Identifier: MIT
#include "DeviceContext.h"

#include <utility>

namespace platform {

// A new context holds a 1 × 1 bitmap, the stock black pen, the stock white brush and the default
// font, so target() has a bitmap from the start.
DC::DC()
    : bitmap(Bitmap::create(1, 1)),
      pen(GetStockPen(BLACK_PEN)),
      brush(GetStockBrush(WHITE_BRUSH)),
      font(GetDefaultFont()) {}

// The argument is ignored. If Bitmap::create gives no bitmap, the context is freed and nullptr
// returned, so every context handed out has a bitmap behind target().
HDC CreateCompatibleDC(HDC) {
  HDC dc = new DC;
  if (!dc->bitmap) {
    delete dc;
    return nullptr;
  }
  return dc;
}

// Deleting nullptr does nothing, so the answer is true only when a context was passed.
bool DeleteDC(HDC dc) {
  delete dc;
  return dc != nullptr;
}

// The "screen" is just another memory context; ReleaseDC turns DeleteDC's answer into 1 or 0.
HDC GetDC(std::nullptr_t) { return CreateCompatibleDC(nullptr); }

int ReleaseDC(std::nullptr_t, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

namespace {
template <typename T>
T swapIn(T& slot, T object) {
  // A null object leaves the slot as it was and answers nullptr, so selecting nothing can never
  // empty a slot, and a context's bitmap stays non-null.
  if (!object) return nullptr;
  // The old object is moved out before the new one goes in, so the caller receives it with its
  // reference still held.
  T previous = std::move(slot);
  slot = std::move(object);
  return previous;
}
}  // namespace

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) { return dc ? swapIn(dc->bitmap, std::move(bitmap)) : nullptr; }
HPEN SelectObject(HDC dc, HPEN pen) { return dc ? swapIn(dc->pen, std::move(pen)) : nullptr; }
HBRUSH SelectObject(HDC dc, HBRUSH brush) { return dc ? swapIn(dc->brush, std::move(brush)) : nullptr; }
HFONT SelectObject(HDC dc, HFONT font) { return dc ? swapIn(dc->font, std::move(font)) : nullptr; }

// A missing context answers CLR_INVALID for colours and 0 for modes; colours are kept without
// their top byte.
COLORREF SetTextColor(HDC dc, COLORREF color) {
  // The top byte is dropped before storing, e.g. 0x02FF0000 is kept as 0x00FF0000; the previous
  // colour is returned.
  return dc ? std::exchange(dc->textColor, color & 0xFFFFFF) : CLR_INVALID;
}
COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : CLR_INVALID; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return dc ? std::exchange(dc->bkColor, color & 0xFFFFFF) : CLR_INVALID;
}
COLORREF GetBkColor(HDC dc) { return dc ? dc->bkColor : CLR_INVALID; }

int SetBkMode(HDC dc, int mode) {
  // Only TRANSPARENT (1) and OPAQUE (2) are accepted; any other mode leaves the context unchanged
  // and answers 0, which no stored mode can be.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}

int SetStretchBltMode(HDC dc, int mode) {
  // Accepted modes run from BLACKONWHITE (1) to HALFTONE (4).
  if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  return std::exchange(dc->stretchMode, mode);
}
int GetStretchBltMode(HDC dc) { return dc ? dc->stretchMode : 0; }

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->position;
  dc->position = {x, y};
  return true;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) { return dc ? (color & 0xFFFFFF) : CLR_INVALID; }

}  // namespace platform
