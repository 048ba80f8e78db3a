// SPDX-License-Identifier: MIT
#include "dictionary/cards/StrokeAnimation.h"

#include <algorithm>
#include <iterator>

namespace Tavrel::cards {

// A negative count becomes 0, and with count 0 the animation is finished from the start.
StrokeAnimation::StrokeAnimation(int strokeCount) : count_(std::max(strokeCount, 0)) {}

void StrokeAnimation::play() {
  // An animation without strokes never starts playing.
  if (count_ == 0) return;
  if (isFinished()) restart();
  playing_ = true;
}

void StrokeAnimation::pause() { playing_ = false; }

void StrokeAnimation::step() {
  playing_ = false;
  partial_ = 0;
  resting_ = 0;
  // On a finished animation, step only pauses. Otherwise it drops the partial stroke and the rest,
  // and counts one more complete stroke.
  if (!isFinished()) ++complete_;
}

void StrokeAnimation::restart() {
  playing_ = false;
  complete_ = 0;
  partial_ = 0;
  resting_ = 0;
}

void StrokeAnimation::showAll() {
  restart();
  complete_ = count_;
}

void StrokeAnimation::nextSpeed() { speedIndex_ = (speedIndex_ + 1) % int(std::size(kSpeeds)); }

void StrokeAnimation::advance(int ms) {
  // Elapsed time is scaled by the speed: 100 ms at speed 2 moves the drawing on as 200 ms would at
  // speed 1.
  double left = std::max(ms, 0) * speed();
  // Leftover time carries over. At speed 1, with partial 0.5, 400 ms finishes the stroke with 350
  // ms, then spends 50 ms of the 250-ms rest.
  while (playing_ && left > 0) {
    if (resting_ > 0) {
      const double rest = std::min(resting_, left);
      resting_ -= rest;
      left -= rest;
      continue;
    }
    const double needed = (1.0 - partial_) * kStrokeMs;
    if (left < needed) {
      partial_ += left / kStrokeMs;
      return;
    }
    left -= needed;
    partial_ = 0;
    // After the last stroke the animation stops with no rest, and isFinished() holds.
    if (++complete_ == count_) playing_ = false;
    else resting_ = kPauseMs;
  }
}

}  // namespace Tavrel::cards
