// SPDX-License-Identifier: MIT
#include "Shapes.h"

#include "ShapeSpans.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// The span is clipped to the bitmap, so shapes partly off the bitmap are safe to pass.
void fillSpan(Bitmap& bmp, int y, int x0, int x1, std::uint32_t value) {
  if (y < 0 || y >= bmp.height()) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, bmp.width());
  if (x1 <= x0) return;
  std::fill(bmp.row(y) + x0, bmp.row(y) + x1, value);
}

void fillRectPixels(Bitmap& bmp, const RECT& rc, std::uint32_t value) {
  // The rectangle is converted by the bitmap's deviceArea, and each resulting row is filled.
  const RECT area = bmp.deviceArea(rc);
  for (int y = area.top; y < area.bottom; ++y) fillSpan(bmp, y, area.left, area.right, value);
}

// Spans of a shape laid out in device pixels.
void paintSpans(Bitmap& bmp, const std::vector<spans::Span>& rows, COLORREF color) {
  for (const spans::Span& s : rows) fillSpan(bmp, s.y, s.x0, s.x1, pixelOf(color));
}

// Inverts the device pixels of logical pixel (x, y).
void invertPixel(Bitmap& bmp, int x, int y) {
  const RECT area = bmp.deviceArea({x, y, x + 1, y + 1});
  // XOR with 0x00FFFFFF flips the three colour bytes and keeps the alpha byte, so inverting twice
  // restores the pixel.
  for (int dy = area.top; dy < area.bottom; ++dy)
    for (int dx = area.left; dx < area.right; ++dx) bmp.setPixel(dx, dy, bmp.pixel(dx, dy) ^ 0x00FFFFFFu);
}

void stampPen(Bitmap& bmp, const Pen& pen, int x, int y) {
  // A width of 0 still stamps one pixel. With from = -(width / 2), width 3 covers -1 to +1 and
  // width 4 covers -2 to +1.
  const int width = std::max(pen.width, 1);
  const int from = -(width / 2);
  fillRectPixels(bmp, {x + from, y + from, x + from + width, y + from + width}, pixelOf(pen.color));
}

bool drawShape(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  if (!dc) return false;
  Bitmap& bmp = dc->target();
  const bool penVisible = dc->pen->style != PS_NULL;
  // With a null pen the box shrinks by one logical pixel on the right and bottom, before scaling.
  if (!penVisible) {
    --right;
    --bottom;
  }
  // The shape is laid out in device pixels, so that its curves are as fine as the bitmap.
  const int s = bmp.scale();
  const RECT box = bmp.deviceRect({left, top, right, bottom});
  const int cw = cornerWidth * s;
  const int ch = cornerHeight * s;
  // The pen width is scaled to device pixels like the box and the corners. It is 0 for a null pen,
  // so the fill then covers the whole box.
  const int w = penVisible ? dc->pen->width * s : 0;
  // The fill is inset by the pen width, with corners shrunk by twice that width, so its edge meets
  // the inner edge of the outline.
  if (!dc->brush->hollow)
    paintSpans(bmp,
               spans::roundedRect(box.left + w, box.top + w, box.right - w, box.bottom - w, cw - 2 * w, ch - 2 * w),
               dc->brush->color);
  // The outline is painted after the fill, so where they meet the pen colour is what remains.
  if (penVisible)
    paintSpans(bmp, spans::outline(box.left, box.top, box.right, box.bottom, cw, ch, w), dc->pen->color);
  return true;
}

}  // namespace

bool LineTo(HDC dc, int x, int y) {
  if (!dc) return false;
  const POINT from = dc->position;
  // The pen position moves even when a null pen paints nothing.
  dc->position = {x, y};
  if (dc->pen->style == PS_NULL) return true;
  Bitmap& bmp = dc->target();
  // Bresenham from the start point, stopping before the end point.
  int cx = from.x;
  int cy = from.y;
  const int dx = std::abs(x - cx);
  const int dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1;
  const int sy = cy < y ? 1 : -1;
  int err = dx + dy;
  // The loop stops on reaching the end point before stamping it, so a line of length zero paints
  // nothing.
  while (cx != x || cy != y) {
    stampPen(bmp, *dc->pen, cx, cy);
    const int e2 = 2 * err;
    // The error term decides the step: e2 >= dy steps x and e2 <= dx steps y, and both can hold at
    // once for a diagonal step.
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  return true;
}

int FillRect(HDC dc, const RECT& rc, const HBRUSH& brush) {
  // Only a null dc or brush gives 0; a hollow brush gives 1 without painting.
  if (!dc || !brush) return 0;
  if (!brush->hollow) fillRectPixels(dc->target(), rc, pixelOf(brush->color));
  return 1;
}

int FrameRect(HDC dc, const RECT& rc, const HBRUSH& brush) {
  if (!dc || !brush) return 0;
  if (rc.isEmpty() || brush->hollow) return 1;
  Bitmap& bmp = dc->target();
  const std::uint32_t value = pixelOf(brush->color);
  // The frame is four one-pixel strips. Corners are painted twice, which is harmless because the
  // colour is set, not XORed.
  fillRectPixels(bmp, {rc.left, rc.top, rc.right, rc.top + 1}, value);
  fillRectPixels(bmp, {rc.left, rc.bottom - 1, rc.right, rc.bottom}, value);
  fillRectPixels(bmp, {rc.left, rc.top, rc.left + 1, rc.bottom}, value);
  fillRectPixels(bmp, {rc.right - 1, rc.top, rc.right, rc.bottom}, value);
  return 1;
}

bool InvertRect(HDC dc, const RECT& rc) {
  if (!dc) return false;
  Bitmap& bmp = dc->target();
  // This walks logical pixels, and invertPixel maps each one to its device pixels. A reversed
  // rectangle inverts nothing.
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) invertPixel(bmp, x, y);
  return true;
}

bool SetPixelV(HDC dc, int x, int y, COLORREF color) {
  if (!dc) return false;
  Bitmap& bmp = dc->target();
  const int s = bmp.scale();
  // Only the device position of the logical pixel's top-left corner is checked.
  if (!bmp.contains(x * s, y * s)) return false;
  fillRectPixels(bmp, {x, y, x + 1, y + 1}, pixelOf(color));
  return true;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (!dc) return CLR_INVALID;
  const Bitmap& bmp = dc->target();
  const int s = bmp.scale();
  if (!bmp.contains(x * s, y * s)) return CLR_INVALID;
  // A scaled logical pixel is read from its top-left device pixel.
  return colorOf(bmp.pixel(x * s, y * s));
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return drawShape(dc, left, top, right, bottom, 0, 0);
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
  // Passing the box size as the corner size turns the rounded rectangle into an ellipse.
  return drawShape(dc, left, top, right, bottom, right - left, bottom - top);
}

bool RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  return drawShape(dc, left, top, right, bottom, cornerWidth, cornerHeight);
}

bool DrawFocusRect(HDC dc, const RECT& rc) {
  if (!dc) return false;
  if (rc.isEmpty()) return true;
  Bitmap& bmp = dc->target();
  // Walk the frame once, so that corners are inverted a single time; dots on even x + y.
  auto dot = [&](int x, int y) {
    // Parity is taken in logical coordinates, so the dots follow the logical grid whatever the
    // bitmap's scale.
    if (((x + y) & 1) == 0) invertPixel(bmp, x, y);
  };
  for (int x = rc.left; x < rc.right; ++x) {
    dot(x, rc.top);
    // In a one-row rectangle the bottom row is the top row, so it is skipped rather than inverted
    // back.
    if (rc.bottom - 1 > rc.top) dot(x, rc.bottom - 1);
  }
  // The side columns leave out the top and bottom rows, which were already inverted.
  for (int y = rc.top + 1; y < rc.bottom - 1; ++y) {
    dot(rc.left, y);
    if (rc.right - 1 > rc.left) dot(rc.right - 1, y);
  }
  return true;
}

}  // namespace platform
