// SPDX-License-Identifier: MIT
#include "dictionary/handwriting/StrokeSequenceFile.h"

#include "dictionary/Lexicon.h"
#include "dictionary/cards/CardFile.h"
#include "dictionary/suggest/Commonness.h"

#include <algorithm>

namespace Tavrel::handwriting {

// Every entry is read before any is added, because add() lets the earlier character win ties in
// closest(). std::stable_sort orders them by weight, most used first, and keeps the card file's
// order among equal weights, so characters with no weight stay in file order at the end.
StrokeSequences readStrokeSequences(const QString& cardFile, const QString& frequencyFile,
                                    const QHash<QChar, int>& characters, std::stop_token stop) {
  const cards::CardFile file(cardFile);
  const lexicon::WordFrequency frequency(frequencyFile);
  suggest::CharacterLevels levels;
  struct Read {
    QChar character;
    cards::StoredOrders orders;
    std::int64_t uses;
    bool common;
  };
  std::vector<Read> read;
  for (int i = 0; i < file.entryCount(); ++i) {
    // A stop request drops what was read so far and returns empty sequences, not a partial set.
    if (stop.stop_requested()) return {};
    const char32_t codePoint = file.codePointAt(i);
    // QChar holds one UTF-16 unit, so characters outside the Basic Multilingual Plane are skipped.
    if (codePoint > 0xFFFF) continue;
    const QChar character{char16_t(codePoint)};
    if (!characters.contains(character)) continue;
    cards::StoredOrders orders = file.strokeOrdersAt(i);
    if (orders.order.isEmpty()) continue;
    const std::int64_t uses = frequency.weightOf(QString(character));
    // A character is proposed when it has a frequency weight or its level is not Rare; the others
    // can only be costed.
    read.push_back({character, std::move(orders), uses, uses > 0 || levels.of(character) != suggest::CharacterLevel::Rare});
  }
  std::stable_sort(read.begin(), read.end(), [](const Read& a, const Read& b) { return a.uses > b.uses; });
  StrokeSequences sequences;
  for (const Read& r : read)
    sequences.add(r.character, r.orders.order.toStdString(), r.orders.taiwanOrder.toStdString(), r.common);
  return sequences;
}

}  // namespace Tavrel::handwriting
