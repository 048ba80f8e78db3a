// SPDX-License-Identifier: MIT
#pragma once
// "Frequency.lxd": how often words are used, for ranking the dictionary's suggestions. Chinese
// words are weighed by rime-essay's word list (Debian package "rime-essay", counts from a large
// body of text written in traditional characters), English words by their frequency rank in
// ECDICT (its BNC and contemporary-corpus ranks).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace lxdtool {

struct CedictEntry;

// The weights of rime-essay's lines ("word<TAB>weight"), added up under the simplified form of
// each word: every character that a CC-CEDICT entry of one character gives a simplified form
// for (a traditional form or a variant, 爲 and 喫 too) is replaced by that form.
QHash<QString, qint64> simplifiedEssayWeights(QStringView essay, const QList<CedictEntry>& cedict);

// The file: a line "<word>\t<weight>\r\n" in the code page for each simplified CC-CEDICT
// headword that the weights know and each English word with a rank (in lower case, weighed
// 10^8 / rank), sorted by the bytes of the word. `skipped` counts words the code page cannot hold.
QByteArray frequencyFile(const QList<CedictEntry>& cedict, const QHash<QString, qint64>& chineseWeights,
                         const QHash<QString, int>& englishRanks, int& skipped);

}  // namespace lxdtool
