// SPDX-License-Identifier: MIT
#include "GdiObjects.h"

#include <cmath>

namespace platform {

HPEN CreatePen(int style, int width, COLORREF color) {
  // A width below 1 becomes 1 and the colour loses its top byte; the pen is shared and immutable.
  return std::make_shared<const Pen>(Pen{style, width < 1 ? 1 : width, color & 0xFFFFFF});
}

HBRUSH CreateSolidBrush(COLORREF color) { return std::make_shared<const Brush>(Brush{color & 0xFFFFFF, false}); }

HBRUSH GetStockBrush(StockObject which) {
  // Stock objects are made once and shared, so every call for the same object returns the same
  // pointer.
  static const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  static const HBRUSH black = CreateSolidBrush(0);
  static const HBRUSH hollow = std::make_shared<const Brush>(Brush{0, true});
  switch (which) {
    case BLACK_BRUSH: return black;
    case NULL_BRUSH: return hollow;
    // Any other value, pen numbers included, gives the white brush.
    default: return white;
  }
}

HPEN GetStockPen(StockObject which) {
  static const HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  static const HPEN black = CreatePen(PS_SOLID, 1, 0);
  static const HPEN none = CreatePen(PS_NULL, 1, 0);
  switch (which) {
    case WHITE_PEN: return white;
    case NULL_PEN: return none;
    // Any other value, brush numbers included, gives the black pen.
    default: return black;
  }
}

int FontSpec::pixelHeight() const {
  // Points become pixels at 96 / 72: 9 points give 12 pixels and 7.5 give 10; anything under 1
  // pixel gives 1.
  const double px = size * 96.0 / 72.0;
  return px < 1 ? 1 : int(std::lround(px));
}

HFONT CreateFont(const FontSpec& spec) { return std::make_shared<const Font>(spec); }

HFONT GetDefaultFont() {
  // One shared font, made from FontSpec's defaults, serves every new context.
  static const HFONT font = CreateFont(FontSpec{});
  return font;
}

}  // namespace platform
