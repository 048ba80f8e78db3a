#pragma once
// Style 9's linear gradients, built as one pixel block in memory and drawn with one call.
#include "platform/drawing/DeviceContext.h"

namespace button {

// Direction 1 left to right, 3 top to bottom, 5 from the top-left corner to the bottom-right,
// 6 from the bottom-left to the top-right; any other direction draws black.
void FillLinearGradient(platform::HDC dc, int x, int y, int w, int h, platform::COLORREF a, platform::COLORREF b,
                        int direction);

}  // namespace button
