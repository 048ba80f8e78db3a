// SPDX-License-Identifier: MIT
#pragma once
// A character's strokes as the stroke-order view draws them: each stroke's outline as path
// elements and its middle line, in a square of `kStrokeSquare` units with y downwards. Plain
// values, so that the program builds them without the drawing layer.
#include <QList>
#include <QPointF>

#include <array>

namespace platform {

inline constexpr double kStrokeSquare = 1024;

struct OutlineElement {
  enum class Kind { MoveTo, LineTo, QuadTo, CubicTo, Close };
  Kind kind = Kind::MoveTo;
  // The end point last: MoveTo and LineTo use points[0], QuadTo [0..1], CubicTo [0..2].
  std::array<QPointF, 3> points{};
};

using Polyline = QList<QPointF>;

struct StrokeShape {
  QList<OutlineElement> outline;
  Polyline median;  // from where the stroke begins to where it ends
};

}  // namespace platform
