// SPDX-License-Identifier: MIT
#include "TabColors.h"

#include <algorithm>

using namespace platform;

namespace tabstrip {

COLORREF LightenColor(OLE_COLOR color, int n) {
  // Worked: n 64 and channel 128 give 64 + 128 × 191 / 255 = 64 + 95 = 159. Channel 0 becomes n,
  // and 255 stays 255.
  auto lighten = [n](int channel) { return std::min(255, n + channel * (255 - n) / 255); };
  const int red = int(color % 256);
  const int green = int((color / 256) % 256);
  const int blue = int((color / 65536) % 256);
  return RGB(lighten(red), lighten(green), lighten(blue));
}

COLORREF ShiftChannels(COLORREF color, int n) {
  // Worked: n −40 turns channel 20 into 0 and channel 200 into 160.
  auto shift = [n](int channel) { return std::clamp(channel + n, 0, 255); };
  return RGB(shift(GetRValue(color)), shift(GetGValue(color)), shift(GetBValue(color)));
}


}  // namespace tabstrip
