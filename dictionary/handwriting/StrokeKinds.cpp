// SPDX-License-Identifier: MIT
#include "dictionary/handwriting/StrokeKinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Tavrel::handwriting {
namespace {

// Directions in degrees, clockwise from rightwards (y runs downwards): 90 is straight down.
struct DirectionRange {
  StrokeKind kind;
  double from, to;
};
// A 提 rises to the right and counts as 横; a 点 or 捺 falls to the right, a 撇 to the left.
constexpr DirectionRange kDirections[] = {
    {StrokeKind::Heng, -60, 15},
    {StrokeKind::Dian, 25, 64},
    {StrokeKind::Shu, 74, 104},
    {StrokeKind::Pie, 110, 200},
};
// Outside its range a kind's cost grows from 0 to 1 over this many degrees.
constexpr double kDirectionSlack = 20;

// The outline is simplified to straight legs within this part of the pad's side (a stroke's
// wobble) or of the stroke's own length, whichever is less.
constexpr double kSideTolerance = 0.03;
constexpr double kLengthTolerance = 0.25;
// A turn of at least kCornerTurn degrees between legs of at least kCornerLeg of the stroke's
// length is a corner, so the stroke is a 折. A stroke that bends this far in all without one
// sharp corner (乙, 心's 卧钩) is one as well, less surely from kBendFrom degrees on.
constexpr double kCornerTurn = 50;
constexpr double kCornerLeg = 0.15;
constexpr double kBendFrom = 45;
constexpr double kBendTurn = 80;
// A last leg shorter than kHookLeg of the stroke that turns by at least kHookTurn degrees is a
// hook: 竖钩 is a 竖 in one order and a 折 in another, 横钩 and 弯钩 are 折, so a hooked stroke
// fits its own direction and a 折 almost as well. A first leg short both beside the stroke and
// beside the pad that turns by more than kLeadTurn is where the pen came down (a brush's entry),
// a short last one how it left, and both are left out; the short first leg of a 竖折 (亡) stays.
constexpr double kHookLeg = 0.25;
constexpr double kHookTurn = 60;
constexpr double kLeadLeg = 0.3;
constexpr double kLeadSide = 0.07;
constexpr double kLeadTurn = 25;
constexpr double kLeadMostTurn = 110;
constexpr double kTailLeg = 0.12;
constexpr float kHookedTurnCost = 0.15f;
// A stroke shorter than this part of the side may be a 点, however it leans.
constexpr double kDotLength = 0.2;
constexpr float kDotCost = 0.3f;
// What a 折 costs as the kind of its first leg (a 横 drawn with a sloppy end, or the other way).
constexpr float kFirstLegCost = 0.6f;

double directionOf(QPointF v) { return std::atan2(v.y(), v.x()) * 180 / std::numbers::pi; }

double lengthOf(QPointF v) { return std::hypot(v.x(), v.y()); }

// The turn from one leg to the next, 0 to 180 degrees, signed (clockwise positive).
double turnBetween(QPointF from, QPointF to) {
  double turn = directionOf(to) - directionOf(from);
  while (turn > 180) turn -= 360;
  while (turn <= -180) turn += 360;
  return turn;
}

double distanceToLine(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length = lengthOf(ab);
  if (length == 0) return lengthOf(p - a);
  return std::abs(ab.x() * (p.y() - a.y()) - ab.y() * (p.x() - a.x())) / length;
}

// Douglas-Peucker: the points of `line` between `first` and `last` that the simplified line keeps.
void keepCorners(const QList<QPointF>& line, qsizetype first, qsizetype last, double tolerance,
                 std::vector<QPointF>& kept) {
  double farthest = 0;
  qsizetype at = -1;
  for (qsizetype i = first + 1; i < last; ++i) {
    const double distance = distanceToLine(line[i], line[first], line[last]);
    if (distance > farthest) farthest = distance, at = i;
  }
  if (at < 0 || farthest <= tolerance) return;
  keepCorners(line, first, at, tolerance, kept);
  kept.push_back(line[at]);
  keepCorners(line, at, last, tolerance, kept);
}

// How far a direction lies outside a kind's range, in degrees.
double degreesOutside(double direction, const DirectionRange& range) {
  const auto wrapped = [](double d) { return std::fmod(std::fmod(d, 360) + 360, 360); };
  if (wrapped(direction - range.from) <= range.to - range.from) return 0;
  return std::min(wrapped(range.from - direction), wrapped(direction - range.to));
}

KindCosts costsOfDirection(double direction) {
  KindCosts costs;
  for (const DirectionRange& range : kDirections)
    costs[range.kind] = float(std::min(1.0, degreesOutside(direction, range) / kDirectionSlack));
  return costs;
}

// A 竖 with a hook is a 竖 in the Mainland order and a 折 in the Taiwan one; every other hooked
// stroke (横钩, 斜钩, 弯钩) is a 折, and only less surely what its direction says.
void hook(KindCosts& costs) {
  if (costs[StrokeKind::Shu] == 0) {
    costs[StrokeKind::Zhe] = std::min(costs[StrokeKind::Zhe], kHookedTurnCost);
    return;
  }
  for (float& cost : costs.cost) cost = std::max(cost, kHookedTurnCost);
  costs[StrokeKind::Zhe] = 0;
}

}  // namespace

std::optional<StrokeKind> strokeKindOfLetter(char letter) {
  switch (letter) {
    case 'h': return StrokeKind::Heng;
    case 's': return StrokeKind::Shu;
    case 'p': return StrokeKind::Pie;
    case 'n': return StrokeKind::Dian;
    case 'z': return StrokeKind::Zhe;
    default: return std::nullopt;
  }
}

KindCosts classifyStroke(const QList<QPointF>& points, double side) {
  double length = 0;
  for (qsizetype i = 1; i < points.size(); ++i) length += lengthOf(points[i] - points[i - 1]);
  KindCosts dot;
  dot[StrokeKind::Dian] = 0;
  if (points.size() < 2 || length <= 0 || side <= 0) return dot;  // a tap of the pen

  std::vector<QPointF> corners{points.front()};
  keepCorners(points, 0, points.size() - 1, std::min(kSideTolerance * side, kLengthTolerance * length), corners);
  corners.push_back(points.back());
  std::vector<QPointF> legs;
  for (std::size_t i = 1; i < corners.size(); ++i)
    if (corners[i] != corners[i - 1]) legs.push_back(corners[i] - corners[i - 1]);
  if (legs.empty()) return dot;

  const auto sharpTurn = [&](std::size_t from, double turn) {
    return std::abs(turnBetween(legs[from], legs[from + 1])) >= turn;
  };
  bool hooked = false;
  if (legs.size() > 1 && lengthOf(legs.back()) < kHookLeg * length && sharpTurn(legs.size() - 2, kHookTurn)) {
    hooked = true;
    legs.pop_back();
  }
  const double lead = lengthOf(legs.front());
  if (legs.size() > 1 && lead < kLeadLeg * length && lead < kLeadSide * side && sharpTurn(0, kLeadTurn) &&
      !sharpTurn(0, kLeadMostTurn))
    legs.erase(legs.begin());
  if (!hooked && legs.size() > 1 && lengthOf(legs.back()) < kTailLeg * length) legs.pop_back();

  bool cornered = false;
  double bend = 0;
  for (std::size_t i = 0; i + 1 < legs.size(); ++i) {
    const double turn = turnBetween(legs[i], legs[i + 1]);
    bend += turn;
    cornered |= std::abs(turn) >= kCornerTurn && lengthOf(legs[i]) >= kCornerLeg * length &&
                lengthOf(legs[i + 1]) >= kCornerLeg * length;
  }

  QPointF overall;
  for (QPointF leg : legs) overall += leg;
  KindCosts costs = costsOfDirection(directionOf(overall));
  if (cornered || std::abs(bend) >= kBendTurn) {
    costs = costsOfDirection(directionOf(legs.front()));
    for (float& cost : costs.cost) cost = std::max(cost, kFirstLegCost);
    costs[StrokeKind::Zhe] = 0;
    return costs;
  }
  const double bent = (std::abs(bend) - kBendFrom) / (kBendTurn - kBendFrom);
  costs[StrokeKind::Zhe] = float(std::clamp(1 - bent, 0.0, 1.0));
  if (hooked) hook(costs);
  if (length < kDotLength * side) costs[StrokeKind::Dian] = std::min(costs[StrokeKind::Dian], kDotCost);
  return costs;
}

}  // namespace Tavrel::handwriting
