// SPDX-License-Identifier: MIT
#include "cards/CardSources.h"

#include "Unihan.h"

#include "dictionary/LexiconFormat.h"
#include "dictionary/suggest/LexiconIndexes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace lxdtool::cards {
namespace {

// Each point [x, y] becomes "x,y", with points separated by spaces: [[1,2],[3.5,4]] gives "1,2
// 3.5,4".
QByteArray medianText(const QJsonArray& points) {
  QByteArray text;
  for (const QJsonValue& point : points) {
    const QJsonArray xy = point.toArray();
    if (!text.isEmpty()) text += ' ';
    text += QByteArray::number(xy.at(0).toDouble()) + ',' + QByteArray::number(xy.at(1).toDouble());
  }
  return text;
}

// Only the letters h, s, p, n and z may appear, and an empty code is rejected.
bool isStrokeSequence(QStringView code) {
  return !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return QStringView(u"hspnz").contains(c); });
}

}  // namespace

QHash<char32_t, AnimationStrokes> readAnimations(const QString& folder, QStringList& problems) {
  QHash<char32_t, AnimationStrokes> animations;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
    // chopped(5) removes ".json". A name whose stem is not exactly one code point is skipped
    // without being named in `problems`.
    const QList<uint> character = name.chopped(5).toUcs4();
    if (character.size() != 1 || name == u"package.json") continue;
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      problems << name + QStringLiteral(": cannot be read");
      continue;
    }
    // Text that is not a JSON object parses as an empty object, which then fails the strokes check
    // below.
    const QJsonObject entry = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray strokes = entry.value(u"strokes").toArray(), medians = entry.value(u"medians").toArray();
    // Outlines and medians pair up by index, so the two arrays must be equally long and not empty.
    if (strokes.isEmpty() || strokes.size() != medians.size()) {
      problems << name + QStringLiteral(": no strokes, or not one middle line for each");
      continue;
    }
    AnimationStrokes& out = animations[character[0]];
    for (qsizetype i = 0; i < strokes.size(); ++i) {
      out.outlines << strokes[i].toString().toLatin1();
      out.medians << medianText(medians[i].toArray());
    }
  }
  return animations;
}

// Each line is "character<TAB>code", possibly with further tab-separated columns.
QHash<char32_t, StrokeOrders> readStrokeOrders(QStringView text) {
  QHash<char32_t, StrokeOrders> orders;
  for (QStringView line : text.tokenize(u'\n')) {
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0) continue;
    const QList<uint> character = line.first(tab).toUcs4();
    QStringView code = line.sliced(tab + 1);
    // Columns after the code are cut off before the code is checked.
    if (const qsizetype next = code.indexOf(u'\t'); next >= 0) code = code.first(next);
    code = code.trimmed();
    // Lines whose first column is not one code point, such as header or comment lines, are
    // skipped, as are codes with other letters.
    if (character.size() != 1 || !isStrokeSequence(code)) continue;
    auto found = orders.find(character[0]);
    if (found == orders.end()) {
      // The first listing is stored as the mainland order until a second, different listing turns
      // up.
      orders.insert(character[0], {code.toString(), {}});
    } else if (found->taiwan.isEmpty() && found->mainland != code) {
      // The second listing is the Mainland order; the first, from the main table, the Taiwan one.
      found->taiwan = found->mainland;
      // A third listing, or a repeat of an order already kept, changes nothing.
      found->mainland = code.toString();
    }
  }
  return orders;
}

// A kTGH value holds space-separated "year:number" items. Only 2013 items whose number lies from 1
// to 3,500 are kept, and a number that does not parse reads as 0 and is dropped.
QHash<char32_t, int> readCommonRanks(QStringView unihanOtherMappings) {
  constexpr int kFirstLevel = 3500;
  UnihanTable table;
  readUnihan(unihanOtherMappings, {QStringLiteral("kTGH")}, table);
  QHash<char32_t, int> ranks;
  for (auto it = table.cbegin(); it != table.cend(); ++it) {
    for (QStringView value : QStringView(it->value(QStringLiteral("kTGH"))).tokenize(u' ')) {
      if (!value.startsWith(u"2013:")) continue;
      const int rank = value.sliced(5).toInt();
      if (rank >= 1 && rank <= kFirstLevel) ranks.insert(it.key(), rank);
    }
  }
  return ranks;
}

QHash<QChar, QStringList> commonWords(const QString& dataFolder, int perCharacter) {
  using namespace Tavrel::suggest;
  const QDir dir(dataFolder);
  const auto file = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
  const LexiconPaths paths{file("Base1.lxd"), file("Base2.lxd"), file("Base3.lxd"),
                           file("Base4.lxd"), file("Base5.lxd"), file("Frequency.lxd")};
  // The word suggestions are read from the six lexicon files in `dataFolder`.
  const std::unique_ptr<PageIndexes> indexes = buildPageIndexes(paths);
  const SuggestionIndex& words = indexes->words;

  // Per character, the entries of the words with it, then the most common ones kept.
  QHash<QChar, std::vector<std::size_t>> byCharacter;
  for (std::size_t entry = 0; entry < words.size(); ++entry) {
    const QString word = words.word(entry).trimmed();
    // Words shorter than two UTF-16 units after trimming are skipped.
    if (word.size() < 2) continue;
    for (qsizetype i = 0; i < word.size(); ++i)
      if (word.indexOf(word[i]) == i && word[i].script() == QChar::Script_Han) byCharacter[word[i]].push_back(entry);
  }
  QHash<QChar, QStringList> chosen;
  for (auto it = byCharacter.begin(); it != byCharacter.end(); ++it) {
    std::vector<std::size_t>& entries = it.value();
    // The number of entries kept is the smaller of `perCharacter` and the number of words found
    // for that character.
    const auto kept = entries.begin() + std::min<std::ptrdiff_t>(perCharacter, std::ptrdiff_t(entries.size()));
    // Only the kept front is put in order: higher commonness first, then the shorter word on a
    // tie. Entries past `kept` are left in no particular order.
    std::partial_sort(entries.begin(), kept, entries.end(), [&](std::size_t a, std::size_t b) {
      return words.commonness(a) != words.commonness(b) ? words.commonness(a) > words.commonness(b)
                                                        : words.word(a).size() < words.word(b).size();
    });
    std::vector<IndexRow> rows;
    for (auto e = entries.begin(); e != kept; ++e) rows.push_back(words.row(*e));
    QStringList& out = chosen[it.key()];
    // describeRows looks up each kept row in the word page's files. Each result is written as
    // "word<TAB>reading".
    for (const Suggestion& s : describeRows(Page::Word, paths, rows))
      out << Tavrel::lexicon::trimmedWord(s.word).trimmed() + u'\t' + s.reading;
  }
  return chosen;
}

}  // namespace lxdtool::cards
