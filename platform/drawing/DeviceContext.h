// SPDX-License-Identifier: MIT
#pragma once
// Drawing contexts. A context draws into the bitmap selected into it and holds the current pen,
// brush, font, text and background colours, background mode, stretch mode and pen position.
#include "Bitmap.h"
#include "GdiObjects.h"

namespace platform {

class DC {
 public:
  DC();

  HBITMAP bitmap;
  HPEN pen;
  HBRUSH brush;
  HFONT font;
  COLORREF textColor = 0;
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  POINT position;

  // The bitmap drawn into; never null for a context made here (a new one holds a 1 × 1 bitmap).
  Bitmap& target() const { return *bitmap; }
};

// A memory context; `like` is ignored, every context draws 32-bit pixels. Free with DeleteDC.
HDC CreateCompatibleDC(HDC like);
bool DeleteDC(HDC dc);
// A context for measuring and for making compatible objects (the "screen"); free with ReleaseDC.
HDC GetDC(std::nullptr_t window);
int ReleaseDC(std::nullptr_t window, HDC dc);

// Each returns the object the context held before.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
bool MoveToEx(HDC dc, int x, int y, POINT* previous = nullptr);

// The nearest colour the context can show; every context here shows all 24-bit colours.
COLORREF GetNearestColor(HDC dc, COLORREF color);

// Pixels per logical inch of the screen, and twips per pixel.
constexpr int kScreenDpi = 96;
constexpr int kScreenTwipsPerPixel = 15;

// A context made by CreateCompatibleDC, deleted when this goes.
class MemoryDC {
 public:
  MemoryDC() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDC() { DeleteDC(dc_); }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace platform
