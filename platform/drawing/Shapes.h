// SPDX-License-Identifier: MIT
#pragma once
// Lines, filled and framed rectangles, pixels, ellipses, rounded rectangles and the inverting
// focus rectangle. Right and bottom edges of rectangles and shape boxes lie outside; a line's end
// point is not painted. Painted pixels take the colour with alpha byte 0.
#include "DeviceContext.h"

namespace platform {

// A solid line from the pen position to (x, y), end point excluded, in the current pen; the pen
// position becomes (x, y). A pen w pixels wide paints a w × w square, from (-w/2, -w/2) round
// each point.
bool LineTo(HDC dc, int x, int y);

int FillRect(HDC dc, const RECT& rc, const HBRUSH& brush);
int FrameRect(HDC dc, const RECT& rc, const HBRUSH& brush);
bool InvertRect(HDC dc, const RECT& rc);

bool SetPixelV(HDC dc, int x, int y, COLORREF color);
// CLR_INVALID outside the bitmap.
COLORREF GetPixel(HDC dc, int x, int y);

// Outline in the current pen, inside in the current brush. With a null pen the filled area is
// one pixel smaller to the right and bottom.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
bool RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

// Inverts every other pixel of the rectangle's one-pixel frame; drawing it twice restores the
// pixels.
bool DrawFocusRect(HDC dc, const RECT& rc);

}  // namespace platform
