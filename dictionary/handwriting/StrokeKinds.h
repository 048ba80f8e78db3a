// SPDX-License-Identifier: MIT
#pragma once
// The kind of a drawn stroke, as stroke sequences name the five kinds: 横 h (rightwards, and the
// rising 提), 竖 s (downwards), 撇 p (falling to the left), 点 and 捺 n (falling to the right) and
// 折 z (any stroke with a turn). The kind is read from the stroke's geometry alone, softly: a
// stroke that could be read two ways (a short 点 against a 撇, a 竖 with a hook against a 折)
// fits both at a small cost.
#include <QList>
#include <QPointF>

#include <array>
#include <cstdint>
#include <optional>

namespace Tavrel::handwriting {

enum class StrokeKind : std::uint8_t { Heng, Shu, Pie, Dian, Zhe };
inline constexpr int kStrokeKindCount = 5;

// The kind a sequence's letter names (h, s, p, n, z); nothing for another letter.
std::optional<StrokeKind> strokeKindOfLetter(char letter);

// How badly a drawn stroke fits each kind: 0 for the kind it plainly is, 1 for a kind it plainly
// is not.
struct KindCosts {
  std::array<float, kStrokeKindCount> cost{1, 1, 1, 1, 1};
  float operator[](StrokeKind kind) const { return cost[std::size_t(kind)]; }
  float& operator[](StrokeKind kind) { return cost[std::size_t(kind)]; }
};

// The costs of a stroke drawn through `points` (y downwards) on a pad of `side` units.
KindCosts classifyStroke(const QList<QPointF>& points, double side);

}  // namespace Tavrel::handwriting
