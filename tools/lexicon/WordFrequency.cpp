// SPDX-License-Identifier: MIT
#include "WordFrequency.h"

#include "Cedict.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace lxdtool {
namespace {

constexpr double kEnglishScale = 1e8;  // an English word's weight: this over its rank

// Only pairs of one UTF-16 unit on each side are mapped, so characters written as surrogate pairs
// stay as they are. The first entry for a traditional character wins over later ones.
QHash<QChar, QChar> simplifiedCharacters(const QList<CedictEntry>& cedict) {
  QHash<QChar, QChar> map;
  for (const CedictEntry& entry : cedict)
    // The first entry of a character gives its usual simplified form (蘋 is 苹 before it is 𬞟).
    if (entry.traditional.size() == 1 && entry.simplified.size() == 1 && entry.traditional != entry.simplified &&
        !map.contains(entry.traditional[0]))
      map.insert(entry.traditional[0], entry.simplified[0]);
  return map;
}

}  // namespace

QHash<QString, qint64> simplifiedEssayWeights(QStringView essay, const QList<CedictEntry>& cedict) {
  const QHash<QChar, QChar> simplified = simplifiedCharacters(cedict);
  QHash<QString, qint64> weights;
  for (QStringView line : essay.tokenize(u'\n')) {
    const qsizetype tab = line.indexOf(u'\t');
    // A line with no tab, or with the tab first (an empty word), is skipped.
    if (tab <= 0) continue;
    bool ok = false;
    const qint64 weight = line.sliced(tab + 1).trimmed().toLongLong(&ok);
    // Weights that are not numbers, or are zero or negative, are skipped.
    if (!ok || weight <= 0) continue;
    QString word = line.first(tab).toString();
    for (QChar& c : word) c = simplified.value(c, c);
    // Spellings that simplify alike add up: a traditional line of 5 and a simplified line of 3
    // give 8.
    weights[word] += weight;
  }
  return weights;
}

QByteArray frequencyFile(const QList<CedictEntry>& cedict, const QHash<QString, qint64>& chineseWeights,
                         const QHash<QString, int>& englishRanks, int& skipped) {
  QHash<QByteArray, qint64> byBytes;
  const auto add = [&](const QString& word, qint64 weight) {
    const QByteArray bytes = platform::toAnsi(word);
    // A word the code page cannot hold comes back different from the round trip. A tab or newline
    // in it would break the "word<TAB>weight" line, so such words are counted in `skipped`.
    if (platform::fromAnsi(bytes) != word || bytes.contains('\t') || bytes.contains('\n')) {
      ++skipped;
      return;
    }
    qint64& kept = byBytes[bytes];
    // Words that meet in the same bytes keep the larger weight, for example "Apple" and "apple"
    // once lower-cased.
    kept = std::max(kept, weight);
  };
  for (const CedictEntry& entry : cedict)
    if (const qint64 weight = chineseWeights.value(entry.simplified); weight > 0) add(entry.simplified, weight);
  for (auto it = englishRanks.begin(); it != englishRanks.end(); ++it)
    if (it.value() > 0) add(it.key().toLower(), std::max<qint64>(1, qint64(kEnglishScale / it.value())));

  std::vector<std::pair<QByteArray, qint64>> lines;
  lines.reserve(std::size_t(byBytes.size()));
  for (auto it = byBytes.cbegin(); it != byBytes.cend(); ++it) lines.emplace_back(it.key(), it.value());
  // Each key appears once in the map, so the pairs end up ordered by their bytes alone.
  std::sort(lines.begin(), lines.end());
  QByteArray file;
  for (const auto& [word, weight] : lines) file += word + '\t' + QByteArray::number(weight) + "\r\n";
  return file;
}

}  // namespace lxdtool
