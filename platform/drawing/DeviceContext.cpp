#include "DeviceContext.h"

namespace platform {

DC::DC()
    : bitmap(Bitmap::create(1, 1)),
      pen(GetStockPen(BLACK_PEN)),
      brush(GetStockBrush(WHITE_BRUSH)),
      font(GetDefaultFont()) {}

HDC CreateCompatibleDC(HDC) {
  HDC dc = new DC;
  if (!dc->bitmap) {
    delete dc;
    return nullptr;
  }
  return dc;
}

bool DeleteDC(HDC dc) {
  delete dc;
  return dc != nullptr;
}

HDC GetDC(std::nullptr_t) { return CreateCompatibleDC(nullptr); }

int ReleaseDC(std::nullptr_t, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

namespace {
template <typename T>
T swapIn(T& slot, T object) {
  if (!object) return nullptr;
  T previous = std::move(slot);
  slot = std::move(object);
  return previous;
}
}  // namespace

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) { return dc ? swapIn(dc->bitmap, std::move(bitmap)) : nullptr; }
HPEN SelectObject(HDC dc, HPEN pen) { return dc ? swapIn(dc->pen, std::move(pen)) : nullptr; }
HBRUSH SelectObject(HDC dc, HBRUSH brush) { return dc ? swapIn(dc->brush, std::move(brush)) : nullptr; }
HFONT SelectObject(HDC dc, HFONT font) { return dc ? swapIn(dc->font, std::move(font)) : nullptr; }

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!dc) return 0xFFFFFFFF;
  const COLORREF previous = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return previous;
}
COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : 0xFFFFFFFF; }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!dc) return 0xFFFFFFFF;
  const COLORREF previous = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return previous;
}
COLORREF GetBkColor(HDC dc) { return dc ? dc->bkColor : 0xFFFFFFFF; }

int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

int SetStretchBltMode(HDC dc, int mode) {
  if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  const int previous = dc->stretchMode;
  dc->stretchMode = mode;
  return previous;
}
int GetStretchBltMode(HDC dc) { return dc ? dc->stretchMode : 0; }

bool MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->position;
  dc->position = {x, y};
  return true;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) { return dc ? (color & 0xFFFFFF) : 0xFFFFFFFF; }

}  // namespace platform
