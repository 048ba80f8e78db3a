// SPDX-License-Identifier: MIT
#pragma once
// Colour arithmetic of the strip's drawing, on plain colours 0x00BBGGRR.
#include "platform/drawing/GdiTypes.h"

namespace tabstrip {

// Each channel becomes n + channel × (255 − n) \ 255, capped at 255. The colour is taken as it
// stands (a system-colour reference is not translated first).
platform::COLORREF LightenColor(platform::OLE_COLOR color, int n);

// Adds n to each channel of an already translated colour, clamped to 0–255.
platform::COLORREF ShiftChannels(platform::COLORREF color, int n);

}  // namespace tabstrip
