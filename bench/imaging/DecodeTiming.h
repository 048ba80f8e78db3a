// SPDX-License-Identifier: MIT
#pragma once
// Timing of the image decode benchmarks: one run in milliseconds, and the medians of our decoder
// and Qt's timed in turns.
#include "BenchFigures.h"

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

namespace bench {

inline double msOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Median times of both sides, timed in turns (the side going first alternating) so that a change
// of load on the shared machine falls on both alike.
inline std::pair<double, double> medianPair(const std::function<void()>& ours, const std::function<void()>& qt,
                                            int rounds) {
  std::vector<double> oursMs, qtMs;
  for (int i = 0; i < rounds; ++i) {
    if (i % 2) qtMs.push_back(msOf(qt));
    oursMs.push_back(msOf(ours));
    if (i % 2 == 0) qtMs.push_back(msOf(qt));
  }
  return {median(oursMs), median(qtMs)};
}

}  // namespace bench
