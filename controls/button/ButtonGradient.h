// SPDX-License-Identifier: MIT
#pragma once
// Style 9's linear gradients, built as one pixel block in memory and drawn with one call.
#include "ButtonCodes.h"

#include "platform/drawing/DeviceContext.h"

namespace button {

// From `a` to `b` left to right, top to bottom, from the top-left corner to the bottom-right or
// from the bottom-left to the top-right; any other direction (a stored value may hold any number)
// draws black.
void FillLinearGradient(platform::HDC dc, int x, int y, int w, int h, platform::COLORREF a, platform::COLORREF b,
                        GradientDirection direction);

}  // namespace button
