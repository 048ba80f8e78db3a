// SPDX-License-Identifier: MIT
#pragma once
// The button's colour arithmetic and its colour set, derived from the colour scheme.
#include "ButtonCodes.h"

#include "platform/drawing/GdiTypes.h"

namespace button {

using platform::COLORREF;
using platform::OLE_COLOR;

// Adds `amount` to red and green and to blue (scaled by blue / 192 when `proportional`), and
// clamps in the direction of the change. `softBevel` halves the amount first.
COLORREF OffsetColor(COLORREF colour, int amount, bool proportional, bool softBevel);
// A paler colour: each channel c becomes amount + c × (255 − amount) / 255, at most 255.
COLORREF TintColor(COLORREF colour, int amount);

struct ColorSet {
  COLORREF FaceColor = 0;
  COLORREF LightColor = 0;
  COLORREF HighlightColor = 0;
  COLORREF ShadowColor = 0;
  COLORREF DarkShadowColor = 0;
  COLORREF TextColor = 0;
  COLORREF TextOverColor = 0;
  COLORREF SelectionColor = 0;
  COLORREF SelectionLightColor = 0;
  COLORREF MaskColorValue = 0;
  COLORREF SoftFaceColor = 0;
};

// What the colour set is made from.
struct ColorInputs {
  int ColorScheme = 1;
  int ButtonType = 2;
  bool SoftBevel = false;
  OLE_COLOR BackColor = 0;
  OLE_COLOR ForeColor = 0;
  OLE_COLOR ForeOver = 0;
  OLE_COLOR MaskColor = 0;
  // Scheme 4: the parent's background and text colours, when it could give them.
  bool hasParentColors = false;
  COLORREF parentBack = 0;
  COLORREF parentText = 0;
};

// `previous` supplies whatever cannot be had now (a colour that does not translate, scheme 4's
// face and text without a parent).
ColorSet ComputeColorSet(const ColorInputs& in, const ColorSet& previous);

}  // namespace button
