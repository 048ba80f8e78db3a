// SPDX-License-Identifier: MIT
// Painting the bar: its rounded shape, the trough and fill bands, the outline and the text.
#include "ctlProgressBar.h"

#include "platform/Rounding.h"
#include "platform/drawing/DibBits.h"
#include "platform/drawing/Gradient.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Shapes.h"
#include "platform/drawing/Text.h"

using namespace platform;
using progressbar::GreyOfColour;
using platform::roundEven;

namespace {

using progressbar::Orientation;
// The member functions TextStyle and TextEffect hide the enums' own names here.
using Style = progressbar::TextStyle;
using Effect = progressbar::TextEffect;
using namespace progressbar;  // the colour table's slots

// Values for the Direction argument of GradientTwoColour: kLeftToRight picks a horizontal fill,
// and any other value a vertical one.
constexpr int kLeftToRight = 0;
constexpr int kTopToBottom = 1;
constexpr COLORREF kEffectGrey = RGB(128, 128, 128);

// Scales an 8-bit channel to the 16-bit channel of a TRIVERTEX by multiplying by 256, so 128
// becomes 32768 and 255 becomes 65280, not 65535.
std::uint16_t channel16(int channel) { return std::uint16_t(channel * 256); }

}  // namespace

void ctlProgressBar::PaintBar() {
  const int SW = ScaleWidth();
  const int SH = ScaleHeight();
  // Clips the window to a rounded rectangle whose corner ellipse is RoundedValue_ wide and high;
  // Resize calls PaintBar, so the shape follows every size change.
  SetWindowRgn(CreateRoundRectRgn(0, 0, SW, SH, RoundedValue_, RoundedValue_), true);

  // The percentage is value_ over Max_ alone, with Min_ not subtracted: with Min 20, Max 100 and
  // value 60 it is 60, not 50. The setters keep Max_ at 1 or more, so the division never meets
  // zero.
  const double PercentDone = 100.0 * value_ / Max_;
  // Worked: horizontal, width 295, value 50 of 100 gives 295 × 50 / 100 = 147.5, which roundEven
  // takes to 148.
  const int FillLength = roundEven((Orientation(Orientations_) == Orientation::Vertical ? SH : SW) * PercentDone / 100);

  // The palette is reloaded on every paint, so greying a disabled bar always starts from the
  // theme's own colours and never greys an already grey table again.
  progressbar::LoadThemeColours(ColourTable_, Theme_, PBSCustomeColor1_, PBSCustomeColor2_);
  if (!Enabled_)
    for (COLORREF& c : ColourTable_) c = GreyOfColour(c);
  const progressbar::ColourTable& c = ColourTable_;

  Cls();
  const HDC dc = hDC();
  if (Orientation(Orientations_) == Orientation::Horizontal) {
    // The height splits into two bands with their own gradients: with SH 20, M is 10; with SH 21,
    // 10.5 rounds to 10. The fill bands are drawn over the trough with the same split, ending at
    // FillLength.
    const int M = roundEven(SH / 2.0);
    GradientTwoColour(dc, kTopToBottom, c[kTroughFirstFrom], c[kTroughFirstTo], 0, 0, SW, M);
    GradientTwoColour(dc, kTopToBottom, c[kTroughSecondFrom], c[kTroughSecondTo], 0, M, SW, SH);
    // A value of 0 leaves only the trough.
    if (value_ > 0) {
      GradientTwoColour(dc, kTopToBottom, c[kFillFirstFrom], c[kFillFirstTo], 0, 0, FillLength, M);
      GradientTwoColour(dc, kTopToBottom, c[kFillSecondFrom], c[kFillSecondTo], 0, M, FillLength, SH);
    }
  } else if (Orientation(Orientations_) == Orientation::Vertical) {
    // Vertical bars split into left and right halves with left-to-right gradients, and the fill
    // runs down from the top to FillLength.
    const int M = roundEven(SW / 2.0);
    GradientTwoColour(dc, kLeftToRight, c[kTroughFirstFrom], c[kTroughFirstTo], 0, 0, M, SH);
    GradientTwoColour(dc, kLeftToRight, c[kTroughSecondFrom], c[kTroughSecondTo], M, 0, SW, SH);
    if (value_ > 0) {
      GradientTwoColour(dc, kLeftToRight, c[kFillFirstFrom], c[kFillFirstTo], 0, 0, M, FillLength);
      GradientTwoColour(dc, kLeftToRight, c[kFillSecondFrom], c[kFillSecondTo], M, 0, SW, FillLength);
    }
  }

  // The outline: one pixel, not filled.
  setForeColor(c[kOutline]);
  HPEN previousPen = SelectObject(dc, CreatePen(PS_SOLID, 1, c[kOutline]));
  // The null brush leaves the rounded rectangle's inside unpainted, so only the outline covers the
  // bands; both objects are selected back afterwards in reverse order.
  HBRUSH previousBrush = SelectObject(dc, GetStockBrush(NULL_BRUSH));
  RoundRect(dc, 0, 0, SW - 1, SH - 1, RoundedValue_, RoundedValue_);
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);

  // Text is drawn only for styles 1 to 3; style 0 and any value outside that range leave the bar
  // without text.
  if (TextStyle_ < int(Style::Value) || TextStyle_ > int(Style::Text)) return;
  DrawBarText(barText(PercentDone), TextAlignment_);
}

QString ctlProgressBar::barText(double percentDone) const {
  switch (Style(TextStyle_)) {
    case Style::Value:
      return QString::number(value_);
    case Style::Percent:
      // Up to 15 significant digits: 50 gives "50%", and value 1 of Max 3 gives
      // "33.3333333333333%".
      return QString::number(percentDone, 'g', 15) + u'%';
    default:
      return Text_;
  }
}

void ctlProgressBar::DrawBarText(const QString& text, int alignment) {
  // A disabled bar greys both text colours as well as the bands.
  const COLORREF fore = Enabled_ ? TextForeColor_ : GreyOfColour(TextForeColor_);
  const COLORREF effect = Enabled_ ? TextEffectColor_ : GreyOfColour(TextEffectColor_);
  setForeColor(fore);

  const double SW = ScaleWidth();
  const double SH = ScaleHeight();
  SIZE extent;
  GetTextExtentPoint32(hDC(), text, extent);
  const double TW = extent.cx;
  const double TH = extent.cy;
  int x = 0;
  int y = 0;
  // The alignment is split into column (alignment − 1) / 3 and row (alignment − 1) % 3. Worked:
  // alignment 5 on a 295 × 20 bar with 40 × 16 text gives x = roundEven(126.5) = 126 and y =
  // roundEven(1) = 1. Values outside 1–9 leave the text at (0, 0).
  if (alignment >= 1 && alignment <= 9) {
    const int column = (alignment - 1) / 3;  // left, centre, right
    const int row = (alignment - 1) % 3;     // top, middle, bottom
    // The left column sits 1 pixel in and the right column ends 3 pixels short of the right edge;
    // the top row is at 0 and the bottom row ends 1 pixel above the bottom.
    const double xs[3] = {1, SW / 2 - TW / 2 - 1, SW - TW - 3};
    const double ys[3] = {0, SH / 2 - TH / 2 - 1, SH - TH - 1};
    x = roundEven(xs[column]);
    y = roundEven(ys[row]);
  }

  const HDC dc = hDC();
  // A transparent background lets the bands show through and lets each effect copy overlap the
  // others.
  SetBkMode(dc, TRANSPARENT);
  auto print = [&](int px, int py, COLORREF colour) {
    SetTextColor(dc, colour);
    TextOut(dc, px, py, text);
  };
  // Effect copies are printed first at one-pixel offsets, and the main text goes on top in the
  // fore colour. An unknown effect returns before anything is printed.
  switch (Effect(TextEffect_)) {
    case Effect::Plain:
      break;
    case Effect::Raised:
      print(x - 1, y - 1, effect);
      print(x + 1, y + 1, kEffectGrey);
      break;
    case Effect::Sunken:
      print(x + 1, y + 1, effect);
      print(x - 1, y, kEffectGrey);
      break;
    case Effect::Outlined:
      print(x + 1, y, effect);
      print(x - 1, y, effect);
      print(x, y - 1, effect);
      print(x, y + 1, effect);
      break;
    case Effect::Shadow:
      print(x + 1, y + 1, effect);
      break;
    default:
      return;
  }
  print(x, y, fore);
}

// Width and Height are the second vertex's coordinates, so the fill spans (Left, Top) to (Width,
// Height). Alpha is 0, and GRADIENT_RECT {0, 1} pairs the two vertices as upper-left and
// lower-right corners.
int ctlProgressBar::GradientTwoColour(HDC hdc, int Direction, COLORREF StartColor, COLORREF EndColor, int Left,
                                      int Top, int Width, int Height) {
  TRIVERTEX vertices[2];
  vertices[0] = {Left, Top, channel16(GetRValue(StartColor)), channel16(GetGValue(StartColor)),
                 channel16(GetBValue(StartColor)), 0};
  vertices[1] = {Width, Height, channel16(GetRValue(EndColor)), channel16(GetGValue(EndColor)),
                 channel16(GetBValue(EndColor)), 0};
  const GRADIENT_RECT rect{0, 1};
  const std::uint32_t mode = Direction == kLeftToRight ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V;
  return GradientFill(hdc, vertices, 2, &rect, 1, mode) ? 1 : 0;
}

void ctlProgressBar::DrawGradientFourColour(HDC ObjectHDC, int Left, int Top, int Width, int Height,
                                            COLORREF TopLeftColour, COLORREF TopRightColour,
                                            COLORREF BottomLeftColour, COLORREF BottomRightColour) {
  // Ramps the left and right edges down over Height steps. Each row is then ramped across from its
  // two edge colours over Width steps and written as a one-row 24-bit DIB at Top + i.
  if (Width <= 0 || Height <= 0) return;
  const std::vector<COLORREF> left = progressbar::ColourRamp(TopLeftColour, BottomLeftColour, Height);
  const std::vector<COLORREF> right = progressbar::ColourRamp(TopRightColour, BottomRightColour, Height);

  BITMAPINFO info;
  info.bmiHeader.biWidth = Width;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biBitCount = 24;
  const std::int64_t rowBytes = dibRowBytes(24, Width);
  // A negative row size from dibRowBytes stops the drawing before any row is written.
  if (rowBytes < 0) return;
  std::vector<std::uint8_t> row(std::size_t(rowBytes), 0);
  for (int i = 0; i < Height; ++i) {
    const std::vector<COLORREF> colours = progressbar::ColourRamp(left[i], right[i], Width);
    for (int x = 0; x < Width; ++x) {
      // Each 24-bit DIB pixel is stored as blue, green, then red.
      row[3 * std::size_t(x)] = std::uint8_t(GetBValue(colours[x]));
      row[3 * std::size_t(x) + 1] = std::uint8_t(GetGValue(colours[x]));
      row[3 * std::size_t(x) + 2] = std::uint8_t(GetRValue(colours[x]));
    }
    SetDIBitsToDevice(ObjectHDC, Left, Top + i, Width, 1, 0, 0, 0, 1, row, info, DIB_RGB_COLORS);
  }
}
