// SPDX-License-Identifier: MIT
#pragma once
// The colours of the progress bar: its nine fixed themes, the custom theme built from two
// colours, greying, brightening and colour ramps.
#include "platform/drawing/GdiTypes.h"

#include <array>
#include <vector>

namespace progressbar {

// Seventeen colours: trough bands at 0 to 2 and 4 to 6, fill bands at 8 to 10 and 12 to 14, the
// outline at 16. Each odd index repeats the even one before it.
using ColourTable = std::array<platform::COLORREF, 17>;

// The slots the painter reads. The trough and the fill each have two bands, the half at the top
// (at the left when vertical) and the other half, each a gradient from one slot to the next.
enum Slot : std::size_t {
  kTroughFirstFrom = 0,
  kTroughFirstTo = 2,
  kTroughSecondFrom = 4,
  kTroughSecondTo = 6,
  kFillFirstFrom = 8,
  kFillFirstTo = 10,
  kFillSecondFrom = 12,
  kFillSecondTo = 14,
  kOutline = 16,
};

constexpr int kFirstTheme = 1;
constexpr int kLastFixedTheme = 9;
constexpr int kCustomTheme = 10;

// Fills `table` for `theme`: 1 to 9 from the fixed palettes, 10 from the custom colours (`fill`
// and `trough`). Any other theme leaves `table` as it is.
void LoadThemeColours(ColourTable& table, int theme, platform::COLORREF fill, platform::COLORREF trough);

// rgb(d, d, d) with d the rounded mean of the three channels.
platform::COLORREF GreyOfColour(platform::COLORREF c);

// Each channel plus `n`, at most 255.
platform::COLORREF BrightenColour(platform::COLORREF c, int n);

// n + 1 colours from `a` towards `b`: entry i has each channel rounded from a + i × step, the step
// (b − a) / n taken in single precision. Empty when n is negative.
std::vector<platform::COLORREF> ColourRamp(platform::COLORREF a, platform::COLORREF b, int n);

}  // namespace progressbar
