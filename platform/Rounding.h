// SPDX-License-Identifier: MIT
#pragma once
// Rounding as the controls' stored layouts and colours expect it.
#include <cmath>

namespace platform {

// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline int roundEven(double value) { return int(std::nearbyint(value)); }

}  // namespace platform
