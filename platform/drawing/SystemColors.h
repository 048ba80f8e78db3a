// SPDX-License-Identifier: MIT
#pragma once
// The system colours (the classic palette) and the translation of colours in either form.
#include "GdiTypes.h"

namespace platform {

enum SystemColorIndex {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
  COLOR_HOTLIGHT = 26,
  COLOR_GRADIENTACTIVECAPTION = 27,
  COLOR_GRADIENTINACTIVECAPTION = 28,
  COLOR_MENUHILIGHT = 29,
  COLOR_MENUBAR = 30,
};

// The colour of a system element; 0 for an index outside the table.
COLORREF GetSysColor(int index);

// A plain colour stays as it is; a system-colour reference (0x80000000 + index) gives the system
// colour. Any other form, or an index outside the table, fails and leaves `out` alone.
bool OleTranslateColor(OLE_COLOR color, COLORREF* out);

// The plain colour of either form; black when it cannot be translated.
COLORREF plainColorOrBlack(OLE_COLOR color);

// A reference to the system colour `index`: it follows the system's colours when they change.
constexpr OLE_COLOR systemColorRef(int index) { return 0x80000000u | OLE_COLOR(index); }

}  // namespace platform
