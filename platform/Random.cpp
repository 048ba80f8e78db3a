// SPDX-License-Identifier: MIT
#include "Random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 engine;
  return engine;
}

}  // namespace

void seedRandomFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  generator().seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double randomFraction() {
  // generate_canonical may round up to 1.0 on some implementations; keep the result below 1.
  std::uniform_real_distribution<double> fraction(0.0, 1.0);
  double r = fraction(generator());
  return r < 1.0 ? r : 0.0;
}

}  // namespace platform
