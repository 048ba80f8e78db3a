// SPDX-License-Identifier: MIT
#pragma once
// The sources of the character cards' data: the stroke animations of hanzi-writer-data, the
// stroke sequences of rime-data-stroke, the character file's stroke counts, the number of each
// character in the list of common characters (Unihan's kTGH) and the common words of the word file
// as the suggestions rank them.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace lxdtool::cards {

// A character's strokes as hanzi-writer-data gives them, in writing order.
struct AnimationStrokes {
  QList<QByteArray> outlines;  // SVG paths
  QList<QByteArray> medians;   // "x,y x,y ..."
};

// The files "<character>.json" of the package's folder, by code point; a file that is not such an
// entry is named in `problems`.
QHash<char32_t, AnimationStrokes> readAnimations(const QString& folder, QStringList& problems);

// A character's stroke sequences in h/s/p/n/z.
struct StrokeOrders {
  QString mainland;  // the Mainland order, or the only one
  QString taiwan;    // the Taiwan order where it differs
};

// stroke.dict.yaml: its main table follows the Taiwan standard (CNS 11643), and a second table
// adds the Mainland order of characters written otherwise there. A character listed once has one
// order for both.
QHash<char32_t, StrokeOrders> readStrokeOrders(QStringView text);

// The number in the first level of the 2013 list of common characters (kTGH "2013:NNNN" up to
// 3,500), by code point.
QHash<char32_t, int> readCommonRanks(QStringView unihanOtherMappings);

// Up to `perCharacter` words of the word file for each character they contain, the most common
// first as the word page's suggestions rank them, each as "word<TAB>reading".
QHash<QChar, QStringList> commonWords(const QString& dataFolder, int perCharacter);

}  // namespace lxdtool::cards
