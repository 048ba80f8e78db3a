// SPDX-License-Identifier: MIT
#include "ReadingUse.h"

#include <QRegularExpression>

#include <algorithm>

namespace lxdtool {
namespace {

const QString kPinlu = QStringLiteral("kHanyuPinlu");
const QString kMandarin = QStringLiteral("kMandarin");
const QString kStandard = QStringLiteral("kTGHZ2013");
const QString kModernDictionary = QStringLiteral("kXHC1983");
const QString kFullDictionary = QStringLiteral("kHanyuPinyin");

// New items are appended in the order of `more`. Each is checked against the list as it grows, so
// duplicates inside `more` are skipped too.
void appendOnce(QStringList& list, const QStringList& more) {
  for (const QString& item : more)
    if (!list.contains(item)) list << item;
}

}  // namespace

// Each blank-separated item loses everything up to its colon. When there is no colon, indexOf
// gives -1 and sliced(0) keeps the whole item. The comma-separated readings are then kept once
// each, in first-seen order: "0123.456,0123.457:hǎo,hào" gives hǎo, hào.
QStringList indexedReadings(QStringView value) {
  QStringList readings;
  for (QStringView item : value.split(u' ', Qt::SkipEmptyParts))
    for (QStringView reading : item.sliced(item.indexOf(u':') + 1).split(u',', Qt::SkipEmptyParts))
      if (!readings.contains(reading)) readings << reading.toString();
  return readings;
}

QSet<QString> ReadingUse::unihanFields() {
  return {kPinlu, kMandarin, kStandard, kModernDictionary, kFullDictionary, kSimplifiedVariantField};
}

QString ReadingUse::field(const QString& character, const QString& name) const {
  return unihanField(unihan_, character, name);
}

// Parses kHanyuPinlu's "reading(count)" pairs on every call. A character with no counts of its own
// falls back to its simplified form's field.
QList<std::pair<QString, int>> ReadingUse::counts(const QString& character) const {
  static const QRegularExpression counted(QStringLiteral("(\\S+)\\((\\d+)\\)"));
  QString value = field(character, kPinlu);
  if (value.isEmpty()) {
    // A traditional form is counted under its simplified form.
    if (const QString simplified = simplifiedFormOf(unihan_, character); !simplified.isEmpty())
      value = field(simplified, kPinlu);
  }
  QList<std::pair<QString, int>> result;
  for (const auto& m : counted.globalMatch(value)) result.append({m.captured(1), m.captured(2).toInt()});
  return result;
}

// The reading is lower-cased before comparison, so "Hǎo" matches the counted "hǎo".
int ReadingUse::count(const QString& character, const QString& reading) const {
  const QString wanted = reading.toLower();
  for (const auto& [counted, n] : counts(character))
    if (counted == wanted) return n;
  return 0;
}

int ReadingUse::totalCount(const QString& character) const {
  int total = 0;
  for (const auto& c : counts(character)) total += c.second;
  return total;
}

// Order is kTGHZ2013, then kMandarin, then kXHC1983, each reading once. kHanyuPinyin is used only
// when all three give nothing.
QStringList ReadingUse::dictionaryReadings(const QString& character) const {
  QStringList readings = indexedReadings(field(character, kStandard));
  appendOnce(readings, field(character, kMandarin).split(u' ', Qt::SkipEmptyParts));
  appendOnce(readings, indexedReadings(field(character, kModernDictionary)));
  if (readings.isEmpty()) readings = indexedReadings(field(character, kFullDictionary));
  return readings;
}

QStringList ReadingUse::standardReadings(const QString& character) const {
  const QStringList standard = indexedReadings(field(character, kStandard));
  return standard.isEmpty() ? field(character, kMandarin).split(u' ', Qt::SkipEmptyParts) : standard;
}

QString ReadingUse::usual(const QString& character) const {
  QStringList candidates = indexedReadings(field(character, kStandard));
  if (candidates.isEmpty()) candidates = dictionaryReadings(character);
  // Only the first blank-separated kMandarin reading is the customary one.
  const QString customary = field(character, kMandarin).section(u' ', 0, 0);
  // Most counted first; on a tie the customary reading, then the dictionary's order.
  std::stable_sort(candidates.begin(), candidates.end(), [&](const QString& a, const QString& b) {
    const int ca = count(character, a), cb = count(character, b);
    if (ca != cb) return ca > cb;
    return a == customary && b != customary;
  });
  return candidates.value(0);
}

QStringList ReadingUse::readings(const QString& character) const {
  QStringList all = dictionaryReadings(character);
  const QString first = usual(character);
  // The usual reading goes to the front. The others go by descending count, and stable_sort leaves
  // tied ones in dictionary order.
  std::stable_sort(all.begin(), all.end(), [&](const QString& a, const QString& b) {
    if ((a == first) != (b == first)) return a == first;
    return count(character, a) > count(character, b);
  });
  return all;
}

}  // namespace lxdtool
