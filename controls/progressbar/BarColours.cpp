// SPDX-License-Identifier: MIT
#include "BarColours.h"

#include "platform/Rounding.h"

#include <algorithm>

using namespace platform;

namespace progressbar {
namespace {

// One theme colour as three channels, turned into a COLORREF with RGB when a theme is loaded.
struct Rgb {
  int r, g, b;
};

// The used entries 0, 2, 4, 6, 8, 10, 12, 14 and 16 of each fixed theme.
constexpr Rgb kThemes[kLastFixedTheme][9] = {
    {{248, 246, 242}, {233, 227, 211}, {226, 215, 182}, {239, 233, 215}, {251, 244, 223},
     {239, 213, 133}, {203, 166, 57}, {237, 224, 187}, {204, 168, 62}},
    {{247, 248, 242}, {231, 233, 211}, {222, 226, 182}, {237, 239, 215}, {249, 251, 223},
     {230, 239, 133}, {190, 203, 57}, {233, 237, 187}, {192, 204, 62}},
    {{242, 248, 243}, {211, 233, 213}, {182, 226, 186}, {215, 239, 217}, {223, 251, 225},
     {133, 239, 142}, {57, 203, 70}, {187, 237, 191}, {62, 204, 74}},
    {{242, 248, 247}, {211, 233, 231}, {182, 226, 222}, {215, 239, 237}, {223, 251, 249},
     {133, 239, 230}, {57, 203, 190}, {187, 237, 233}, {62, 204, 192}},
    {{243, 242, 248}, {213, 211, 233}, {186, 182, 226}, {217, 215, 239}, {225, 223, 251},
     {142, 133, 239}, {70, 57, 203}, {191, 187, 237}, {74, 62, 204}},
    {{248, 242, 247}, {233, 211, 231}, {226, 182, 222}, {239, 215, 237}, {251, 223, 249},
     {239, 133, 230}, {203, 57, 190}, {237, 187, 233}, {204, 62, 192}},
    {{248, 242, 242}, {233, 211, 211}, {226, 182, 182}, {239, 215, 215}, {251, 223, 223},
     {239, 133, 133}, {203, 57, 57}, {237, 187, 187}, {204, 62, 62}},
    {{250, 253, 254}, {228, 243, 252}, {199, 230, 249}, {237, 247, 253}, {225, 247, 255},
     {67, 208, 255}, {63, 112, 233}, {63, 226, 246}, {23, 139, 211}},
    {{231, 243, 232}, {225, 219, 225}, {179, 189, 179}, {226, 238, 226}, {223, 251, 223},
     {108, 255, 108}, {26, 228, 26}, {217, 244, 217}, {188, 184, 188}},
};

// Writes an even slot and the odd slot after it. Slot 16 has no slot 17 after it, so only the
// outline is written there.
void setPair(ColourTable& table, int even, COLORREF colour) {
  table[even] = colour;
  if (even + 1 < int(table.size())) table[even + 1] = colour;
}

}  // namespace

// Theme 1 reads row 0 of kThemes. Entry i of a row goes to slots 2i and 2i + 1, so nine entries
// fill all seventeen slots.
void LoadThemeColours(ColourTable& table, int theme, COLORREF fill, COLORREF trough) {
  if (theme >= kFirstTheme && theme <= kLastFixedTheme) {
    const Rgb* row = kThemes[theme - 1];
    for (int i = 0; i < 9; ++i) setPair(table, 2 * i, RGB(row[i].r, row[i].g, row[i].b));
  } else if (theme == kCustomTheme) {
    // The trough bands come from `trough`, and the fill bands and outline from `fill`. Brightening
    // saturates, so a trough of (100, 120, 140) brightened by 180 gives white.
    const COLORREF custom[9] = {BrightenColour(trough, 180), BrightenColour(trough, 50), trough,
                                BrightenColour(trough, 80),  BrightenColour(fill, 180),  BrightenColour(fill, 50),
                                fill,                        BrightenColour(fill, 80),   fill};
    for (int i = 0; i < 9; ++i) setPair(table, 2 * i, custom[i]);
  }
}

COLORREF GreyOfColour(COLORREF c) {
  // The integer sum is divided by 3.0 before rounding. For example, (10, 20, 31) averages 20.33
  // and gives grey 20.
  const int d = platform::roundEven((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3.0);
  return RGB(d, d, d);
}

COLORREF BrightenColour(COLORREF c, int n) {
  // Each channel stops at 255, so 200 brightened by 80 gives 255.
  auto up = [n](int channel) { return std::min(channel + n, 255); };
  return RGB(up(GetRValue(c)), up(GetGValue(c)), up(GetBValue(c)));
}

std::vector<COLORREF> ColourRamp(COLORREF a, COLORREF b, int n) {
  if (n < 0) return {};
  const int from[3] = {GetRValue(a), GetGValue(a), GetBValue(a)};
  const int to[3] = {GetRValue(b), GetGValue(b), GetBValue(b)};
  float step[3];
  // When n is 0 every step is zero, so the ramp is the single colour `a`.
  for (int c = 0; c < 3; ++c) step[c] = (to[c] == from[c] || n == 0) ? 0.0f : float(to[c] - from[c]) / float(n);

  std::vector<COLORREF> ramp;
  ramp.reserve(std::size_t(n) + 1);
  // From 0 to 9 in 3 steps, the step is 3 and the channel runs 0, 3, 6, 9. The clamp keeps each
  // rounded channel within 0 to 255.
  for (int i = 0; i <= n; ++i) {
    int channel[3];
    for (int c = 0; c < 3; ++c) channel[c] = std::clamp(platform::roundEven(from[c] + double(step[c]) * i), 0, 255);
    ramp.push_back(RGB(channel[0], channel[1], channel[2]));
  }
  return ramp;
}

}  // namespace progressbar
