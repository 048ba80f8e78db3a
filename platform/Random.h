// SPDX-License-Identifier: MIT
#pragma once
// The random-number generator of the programs.
namespace platform {

// Seeds the generator from the clock, so that every start draws a different sequence.
void seedRandomFromClock();

// A number r with 0 <= r < 1, evenly distributed.
double randomFraction();

}  // namespace platform
