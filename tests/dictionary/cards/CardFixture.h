// SPDX-License-Identifier: MIT
#pragma once
// A small "Cards.lxd" made by the data tool's own writer: characters with a few straight strokes,
// so that tests know each stroke's outline and middle line exactly.
#include "cards/CardFileWriter.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace suite::test {

// A stroke as the animation data gives it: a band 40 units wide around the line from (x0, y0)
// to (x1, y1), in the data's square (y upwards).
inline void addStroke(lxdtool::cards::AnimationStrokes& strokes, int x0, int y0, int x1, int y1) {
  const bool across = y0 == y1;
  const int dx = across ? 0 : 20, dy = across ? 20 : 0;
  strokes.outlines << QStringLiteral("M %1 %2 L %3 %4 L %5 %6 L %7 %8 Z")
                          .arg(x0 - dx).arg(y0 - dy).arg(x1 - dx).arg(y1 - dy).arg(x1 + dx).arg(y1 + dy).arg(x0 + dx).arg(y0 + dy)
                          .toLatin1();
  strokes.medians << QStringLiteral("%1,%2 %3,%4").arg(x0).arg(y0).arg(x1).arg(y1).toLatin1();
}

// 永 with five straight strokes (the real order's count), 為 whose animation and stroke sequence
// disagree, 必 with a Taiwan order of its own and no animation, and 丁 known to the character
// file alone.
inline QByteArray cardFixture() {
  using namespace lxdtool::cards;
  static AnimationStrokes yong, wei;
  if (yong.outlines.isEmpty()) {
    addStroke(yong, 450, 820, 520, 760);
    addStroke(yong, 300, 600, 500, 600);
    addStroke(yong, 500, 600, 500, 40);
    addStroke(yong, 120, 400, 400, 400);
    addStroke(yong, 560, 420, 900, 150);
    for (int i = 0; i < 8; ++i) addStroke(wei, 100 + 100 * i, 800, 100 + 100 * i, 100);
  }
  static const StrokeOrders yongOrder{QStringLiteral("nzzpn"), {}};
  static const StrokeOrders weiOrder{QStringLiteral("npzzznnnn"), {}};
  static const StrokeOrders biOrder{QStringLiteral("nznpn"), QStringLiteral("nznnp")};
  QMap<char32_t, QByteArray> records;
  CardFacts y{&yong, &yongOrder, 5, 3106, {QStringLiteral("永远\tyǒng yuǎn"), QStringLiteral("永久\tyǒng jiǔ")}};
  records.insert(U'永', cardRecord(y));
  records.insert(U'為', cardRecord(CardFacts{&wei, &weiOrder, 9, 0, {}}));
  records.insert(U'必', cardRecord(CardFacts{nullptr, &biOrder, 5, 0, {}}));
  records.insert(U'丁', cardRecord(CardFacts{nullptr, nullptr, 2, 0, {}}));
  return cardFile(records);
}

}  // namespace suite::test
