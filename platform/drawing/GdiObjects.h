// SPDX-License-Identifier: MIT
#pragma once
// Pens, brushes and fonts: the drawing objects that a drawing context holds.
#include "GdiTypes.h"

#include <QString>

namespace platform {

struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct Brush {
  COLORREF color = 0;
  bool hollow = false;  // paints nothing (NULL_BRUSH)
};

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);

// Stock objects.
enum StockObject { WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8 };
HBRUSH GetStockBrush(StockObject which);
HPEN GetStockPen(StockObject which);

// A font as the forms store it: face name, size in points, style and character set.
struct FontSpec {
  QString name = QStringLiteral("Arial");
  double size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 1;  // DEFAULT_CHARSET
  int weight = 0;   // 0: 400, or 700 when bold

  int effectiveWeight() const { return weight > 0 ? weight : (bold ? 700 : 400); }
  // The character height in pixels at 96 dots per inch.
  int pixelHeight() const;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class Font {
 public:
  explicit Font(FontSpec spec) : spec_(std::move(spec)) {}
  const FontSpec& spec() const { return spec_; }

 private:
  FontSpec spec_;
};

HFONT CreateFont(const FontSpec& spec);
// The font a new drawing context holds.
HFONT GetDefaultFont();

}  // namespace platform
