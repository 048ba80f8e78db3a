// SPDX-License-Identifier: MIT
#include "SystemColors.h"

#include <array>

namespace platform {
namespace {

// The classic grey scheme.
constexpr std::array<COLORREF, 31> kClassicPalette = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // selection highlight
    RGB(255, 255, 255),  // selected text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3D dark shadow
    RGB(223, 223, 223),  // 3D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
    RGB(192, 192, 192),  // (unused)
    RGB(0, 0, 255),      // hot-tracked item
    RGB(16, 132, 208),   // active caption gradient
    RGB(181, 181, 181),  // inactive caption gradient
    RGB(0, 0, 128),      // menu highlight
    RGB(192, 192, 192),  // menu bar
};

}  // namespace

COLORREF GetSysColor(int index) {
  return index >= 0 && index < int(kClassicPalette.size()) ? kClassicPalette[std::size_t(index)] : 0;
}

bool OleTranslateColor(OLE_COLOR color, COLORREF* out) {
  COLORREF result;
  switch (color >> 24) {
    case 0x00: result = color; break;
    case 0x80: {
      const std::uint32_t index = color & 0x00FFFFFF;
      if (index >= kClassicPalette.size()) return false;
      result = kClassicPalette[index];
      break;
    }
    default: return false;
  }
  if (out) *out = result;
  return true;
}

COLORREF plainColorOrBlack(OLE_COLOR color) {
  COLORREF out = 0;
  return OleTranslateColor(color, &out) ? out : 0;
}

}  // namespace platform
