// SPDX-License-Identifier: MIT
#pragma once
// "Data\Cards.lxd" read in place: the file is mapped, its index searched for one character, and
// only that character's record is parsed. A missing or damaged file knows no character.
#include "platform/MappedFile.h"
#include "platform/controls/StrokeShapes.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrel::cards {

// A common word with the character.
struct CardWord {
  QString word;
  QString reading;
};

// What the card data holds about one character.
struct CardEntry {
  QList<platform::StrokeShape> strokes;  // empty where the animation data has none
  QString order;                         // h/s/p/n/z: the Mainland order, or the only one
  QString taiwanOrder;                   // only where it differs from `order`
  int animationCount = 0;                // 0 where a source has no count
  int orderCount = 0;
  int taiwanCount = 0;
  int fileCount = 0;
  bool sourcesDisagree = false;
  int commonRank = 0;  // 1 to 3,500 among the common characters of the first level; 0 for others
  QList<CardWord> words;
};

// A character's stroke sequences in h/s/p/n/z; empty where the data has none.
struct StoredOrders {
  QByteArray order;        // the Mainland order, or the only one
  QByteArray taiwanOrder;  // only where it differs
};

class CardFile {
 public:
  explicit CardFile(const QString& path);

  bool isEmpty() const { return count_ == 0; }
  int entryCount() const { return count_; }
  // The entry of the character (one code point); nothing where the file has none.
  std::optional<CardEntry> find(const QString& character) const;
  // The code point of entry `index` (0 to entryCount() - 1), in ascending order.
  char32_t codePointAt(int index) const;
  // The stroke sequences of entry `index`, read without the rest of its record.
  StoredOrders strokeOrdersAt(int index) const;

 private:
  // The record of entry `index`; nothing where the index points outside the file.
  std::optional<QByteArrayView> recordAt(int index) const;

  platform::MappedFile file_;
  int count_ = 0;
};

// The outline of an SVG path with absolute M, L, Q, C and Z commands, in the data's square (y up
// from below the baseline) turned into the view's (y down); nothing for a path it cannot read.
std::optional<QList<platform::OutlineElement>> outlineOfPath(QByteArrayView path);

// A middle line "x,y x,y ...", turned as the outlines are.
std::optional<platform::Polyline> medianOfText(QByteArrayView text);

}  // namespace Tavrel::cards
