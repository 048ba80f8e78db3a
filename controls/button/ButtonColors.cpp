// SPDX-License-Identifier: MIT
#include "ButtonColors.h"

#include "platform/drawing/SystemColors.h"

#include <algorithm>

namespace button {

using namespace platform;

// Red is the low byte, green the next and blue the third. With softBevel, 31 becomes 15 and -64
// becomes -32.
COLORREF OffsetColor(COLORREF colour, int amount, bool proportional, bool softBevel) {
  if (softBevel) amount /= 2;
  int red = int(colour % 256) + amount;
  int green = int((colour / 256) % 256) + amount;
  int blue = int((colour / 65536) % 256);
  // Proportional scales the change by blue itself: blue 96 with amount 48 becomes 96 + 24 = 120,
  // and blue 0 stays 0.
  blue += proportional ? (amount * blue) / 192 : amount;
  // A positive amount only caps at 255 and a negative one only floors at 0; an amount of 0 changes
  // nothing, so no clamp is needed.
  auto clamp = [amount](int c) { return amount > 0 ? std::min(c, 255) : amount < 0 ? std::max(c, 0) : c; };
  return COLORREF(clamp(red) + clamp(green) * 256 + clamp(blue) * 65536);
}

COLORREF TintColor(COLORREF colour, int amount) {
  // With amount 176, channel 0 becomes 176 and channel 255 becomes 176 + 79 = 255.
  auto tint = [amount](int c) { return std::min(amount + (c * (255 - amount)) / 255, 255); };
  return COLORREF(tint(GetRValue(colour)) + tint(GetGValue(colour)) * 256 + tint(GetBValue(colour)) * 65536);
}

ColorSet ComputeColorSet(const ColorInputs& in, const ColorSet& previous) {
  // Starting from previous keeps any colour that OleTranslateColor leaves unset.
  ColorSet s = previous;
  auto off = [&](COLORREF c, int n) { return OffsetColor(c, n, false, in.SoftBevel); };
  // The bevel's shades of a face that the scheme does not fix.
  auto shadeFromFace = [&] {
    s.ShadowColor = off(s.FaceColor, -64);
    s.LightColor = off(s.FaceColor, 31);
    s.HighlightColor = off(s.FaceColor, 47);
    s.DarkShadowColor = off(s.FaceColor, -192);
  };
  // The system's selection colour and a pale tint of it.
  auto selectFromSystem = [&] {
    s.SelectionColor = GetSysColor(COLOR_HIGHLIGHT);
    s.SelectionLightColor = TintColor(s.SelectionColor, 176);
  };
  // Any number other than 2, 3 or 4 takes the system branch.
  switch (ColorScheme(in.ColorScheme)) {
    case ColorScheme::Own:
      OleTranslateColor(in.BackColor, &s.FaceColor);
      OleTranslateColor(in.ForeColor, &s.TextColor);
      OleTranslateColor(in.ForeOver, &s.TextOverColor);
      shadeFromFace();
      // Own's selection is the face darkened by 128 (64 with a soft bevel), and its pale selection
      // is the face itself.
      s.SelectionColor = off(s.FaceColor, -128);
      s.SelectionLightColor = s.FaceColor;
      break;
    case ColorScheme::Grey:
      s.FaceColor = RGB(192, 192, 192);
      s.TextColor = RGB(0, 0, 0);
      s.TextOverColor = RGB(0, 0, 0);
      s.ShadowColor = RGB(128, 128, 128);
      s.LightColor = RGB(223, 223, 223);
      s.HighlightColor = RGB(255, 255, 255);
      s.DarkShadowColor = RGB(0, 0, 0);
      s.SelectionColor = RGB(0, 0, 128);
      s.SelectionLightColor = RGB(173, 173, 209);
      break;
    case ColorScheme::Parent:
      // Without parent colours, face and text keep their previous values and the shades are
      // derived from those.
      if (in.hasParentColors) {
        s.FaceColor = in.parentBack;
        s.TextColor = in.parentText;
      }
      s.TextOverColor = s.TextColor;
      shadeFromFace();
      selectFromSystem();
      break;
    default:
      s.FaceColor = GetSysColor(COLOR_BTNFACE);
      s.TextColor = GetSysColor(COLOR_BTNTEXT);
      s.TextOverColor = s.TextColor;
      s.ShadowColor = GetSysColor(COLOR_BTNSHADOW);
      s.LightColor = GetSysColor(COLOR_3DLIGHT);
      s.HighlightColor = GetSysColor(COLOR_BTNHIGHLIGHT);
      s.DarkShadowColor = GetSysColor(COLOR_3DDKSHADOW);
      selectFromSystem();
      break;
  }
  OleTranslateColor(in.MaskColor, &s.MaskColorValue);
  // Computed after every scheme; the blue channel is scaled only for the Glossy style.
  s.SoftFaceColor = OffsetColor(s.FaceColor, 48, Style(in.ButtonType) == Style::Glossy, in.SoftBevel);
  return s;
}

}  // namespace button
