// SPDX-License-Identifier: MIT
#include "dictionary/cards/StrokeMatch.h"

#include <QLineF>

#include <cmath>

namespace Tavrel::cards {
namespace {

constexpr int kSamples = 24;
// A drawn stroke shorter than this (of the square) is a tap, not a stroke.
constexpr double kShortestDrawn = 0.015;

double length(const platform::Polyline& line) {
  double total = 0;
  for (qsizetype i = 1; i < line.size(); ++i) total += QLineF(line[i - 1], line[i]).length();
  return total;
}

double distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

// The mean cosine of the angles between the steps of two resampled lines; steps without length
// count as agreeing.
double meanDirection(const platform::Polyline& a, const platform::Polyline& b) {
  double sum = 0;
  for (qsizetype i = 1; i < a.size(); ++i) {
    const QPointF da = a[i] - a[i - 1], db = b[i] - b[i - 1];
    const double norms = std::hypot(da.x(), da.y()) * std::hypot(db.x(), db.y());
    sum += norms > 0 ? QPointF::dotProduct(da, db) / norms : 1.0;
  }
  return sum / double(a.size() - 1);
}

}  // namespace

platform::Polyline resampled(const platform::Polyline& line, int count) {
  platform::Polyline out;
  if (line.isEmpty()) return out;
  const double total = length(line);
  if (total <= 0) return platform::Polyline(count, line.front());
  const double step = total / (count - 1);
  out.append(line.front());
  double walked = 0;  // length along `line` up to point i - 1
  qsizetype i = 1;
  for (int n = 1; n < count - 1; ++n) {
    const double wanted = step * n;
    while (i < line.size() && walked + distance(line[i - 1], line[i]) < wanted) {
      walked += distance(line[i - 1], line[i]);
      ++i;
    }
    if (i >= line.size()) break;
    const double part = distance(line[i - 1], line[i]);
    const double t = part > 0 ? (wanted - walked) / part : 0;
    out.append(line[i - 1] + (line[i] - line[i - 1]) * t);
  }
  while (out.size() < count) out.append(line.back());
  return out;
}

StrokeVerdict judgeStroke(const platform::Polyline& drawn, const platform::Polyline& median, double square) {
  if (drawn.size() < 2 || length(drawn) < kShortestDrawn * square) return StrokeVerdict::TooShort;
  const platform::Polyline a = resampled(drawn, kSamples), b = resampled(median, kSamples);
  double sum = 0;
  for (int i = 0; i < kSamples; ++i) sum += distance(a[i], b[i]);
  // A stroke begun at the other end fails on direction, not on place: its steps run against the
  // stroke's, or (a hooked stroke, whose two halves turn into each other when reversed) each of its
  // ends lies nearer the other end of the stroke than its own.
  const bool endsSwapped = distance(a.front(), b.front()) > distance(a.front(), b.back()) &&
                           distance(a.back(), b.back()) > distance(a.back(), b.front());
  if (endsSwapped || meanDirection(a, b) < kMinDirection) return StrokeVerdict::WrongDirection;
  if (sum / kSamples > kMeanDistance * square || distance(a.front(), b.front()) > kEndDistance * square ||
      distance(a.back(), b.back()) > kEndDistance * square)
    return StrokeVerdict::WrongPlace;
  return StrokeVerdict::Matched;
}

}  // namespace Tavrel::cards
