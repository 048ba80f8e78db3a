// SPDX-License-Identifier: MIT
#pragma once
// Writes "Cards.lxd" (dictionary/cards/CardFileFormat.h) from what the sources say of each
// character, and checks the stroke counts of the sources against each other.
#include "cards/CardSources.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

namespace lxdtool::cards {

// Everything the sources say of one character.
struct CardFacts {
  const AnimationStrokes* animation = nullptr;
  const StrokeOrders* orders = nullptr;
  int fileCount = 0;  // the character file's total strokes; 0 when it has none
  int commonRank = 0;
  QStringList words;  // "word<TAB>reading", most common first
};

// Whether the animation's stroke count is that of no stroke sequence the sources give (only
// where both are there): the count of a stroke-order difference between the Taiwan and the
// Mainland standards is either order's.
bool countsDisagree(const CardFacts& facts);

// One character's record.
QByteArray cardRecord(const CardFacts& facts);

// The whole file, the records by code point.
QByteArray cardFile(const QMap<char32_t, QByteArray>& records);

}  // namespace lxdtool::cards
