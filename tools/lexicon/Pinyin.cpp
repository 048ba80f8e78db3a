// SPDX-License-Identifier: MIT
#include "Pinyin.h"

#include "ReplaceMatches.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace lxdtool {
namespace {

const QString kVowels = QStringLiteral("aeiouüAEIOUÜ");

QChar withTone(QChar vowel, int tone) {
  static const QString plain = QStringLiteral("aeiouüAEIOUÜ");
  static const QString marked[4] = {
      QStringLiteral("āēīōūǖĀĒĪŌŪǕ"), QStringLiteral("áéíóúǘÁÉÍÓÚǗ"),
      QStringLiteral("ǎěǐǒǔǚǍĚǏǑǓǙ"), QStringLiteral("àèìòùǜÀÈÌÒÙǛ")};
  const qsizetype i = plain.indexOf(vowel);
  return i < 0 ? vowel : marked[tone - 1][i];
}

// The vowel that carries the mark: "a" or "e" when present, the "o" of "ou", else the last vowel.
qsizetype markedVowel(const QString& syllable) {
  for (qsizetype i = 0; i < syllable.size(); ++i)
    if (QStringLiteral("aeAE").contains(syllable[i])) return i;
  const qsizetype ou = syllable.indexOf(QStringLiteral("ou"), 0, Qt::CaseInsensitive);
  if (ou >= 0) return ou;
  for (qsizetype i = syllable.size() - 1; i >= 0; --i)
    if (kVowels.contains(syllable[i])) return i;
  return -1;
}

QString markSyllable(QStringView token) {
  const bool hasTone = token.size() > 1 && token.back() >= u'1' && token.back() <= u'5';
  if (!hasTone) return token.toString();
  QString syllable = token.chopped(1).toString();
  syllable.replace(QStringLiteral("u:"), QStringLiteral("ü"));
  syllable.replace(QStringLiteral("U:"), QStringLiteral("Ü"));
  if (!std::all_of(syllable.begin(), syllable.end(), [](QChar c) { return c.isLetter(); }))
    return token.toString();
  const QChar last = token.back();
  syllable.replace(u'v', u'ü');
  syllable.replace(u'V', u'Ü');
  const int tone = last.digitValue();
  if (tone == 5) return syllable;
  const qsizetype at = markedVowel(syllable);
  if (at >= 0) {
    syllable[at] = withTone(syllable[at], tone);
  } else if (!syllable.isEmpty()) {
    // Syllabic nasals: "m2", "n2", "ng4" carry the mark on their first letter (combining form).
    static const char16_t marks[4] = {0x0304, 0x0301, 0x030C, 0x0300};
    syllable.insert(1, QChar(marks[tone - 1]));
    syllable = syllable.normalized(QString::NormalizationForm_C);
  }
  return syllable;
}

}  // namespace

QString pinyinWithToneMarks(QStringView numbered) {
  QStringList out;
  for (QStringView token : numbered.split(u' ', Qt::SkipEmptyParts)) out << markSyllable(token);
  return out.join(u' ');
}

QString markPinyinInBrackets(const QString& gloss) {
  // Syllables with tone numbers, with letters ("T", "CP"), the separators "," "·" and ":" of
  // sayings and names in between.
  static const QRegularExpression bracketed(
      QStringLiteral("\\[((?:[A-Za-z:]+[1-5]?|[,·:1-5])(?: (?:[A-Za-z:]+[1-5]?|[,·:1-5]))*)\\]"));
  static const QRegularExpression numbered(QStringLiteral("[A-Za-z:][1-5](?: |$)"));
  return replaceMatches(gloss, bracketed, [](const QRegularExpressionMatch& m) {
    if (!m.capturedView(1).contains(numbered)) return m.captured(0);
    return u'[' + pinyinWithToneMarks(m.capturedView(1)) + u']';
  });
}

}  // namespace lxdtool
