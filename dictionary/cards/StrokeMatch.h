// SPDX-License-Identifier: MIT
#pragma once
// Whether a stroke the learner drew is the stroke asked for: it must run where the stroke's
// middle line runs and in its direction. Both lines are resampled to the same number of points
// by length along them, then compared point by point:
// - position: the mean distance between matching points at most kMeanDistance of the square, and
//   where it begins and where it ends each within kEndDistance of the square;
// - direction: the mean cosine between matching steps at least kMinDirection, and not both ends
//   nearer the other end of the stroke than their own, so that a stroke drawn backwards never
//   passes, however short or hooked.
// The tolerances were tuned on drawn strokes: a learner's hand is off by a tenth of the square
// all along a stroke and more at its ends, while the neighbouring strokes of a dense character
// lie about a fifth of the square apart.
#include "platform/controls/StrokeShapes.h"

namespace Tavrel::cards {

enum class StrokeVerdict { Matched, TooShort, WrongPlace, WrongDirection };

inline constexpr double kMeanDistance = 0.12;  // of the square's side
inline constexpr double kEndDistance = 0.20;
inline constexpr double kMinDirection = 0.5;

// `drawn` and `median` in the same square of `square` units.
StrokeVerdict judgeStroke(const platform::Polyline& drawn, const platform::Polyline& median,
                          double square = platform::kStrokeSquare);

// The line through `count` points spaced evenly along `line` (count >= 2); a line without length
// gives its first point `count` times.
platform::Polyline resampled(const platform::Polyline& line, int count);

}  // namespace Tavrel::cards
