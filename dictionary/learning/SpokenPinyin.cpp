// SPDX-License-Identifier: MIT
#include "dictionary/learning/SpokenPinyin.h"

#include "dictionary/suggest/Pinyin.h"

#include <QStringList>
#include <QStringView>

#include <vector>

namespace Tavrel::learning {
namespace {

using suggest::Syllable;

constexpr char16_t kYi = u'一';
constexpr char16_t kBu = u'不';

// Before these 一 is a digit read out as it stands: 一二三, 一九八四, and 一月 (January).
constexpr char16_t kDigitsAfterYi[] = u"一二三四五六七八九零〇月";
// After these 一 is a digit of a number or an ordinal: 十一, 第一, 二十一.
constexpr char16_t kBeforeYiAsDigit[] = u"第十零〇一二三四五六七八九";

// Measure words that the lexicons write in the neutral tone after 一 but that are read in their
// own tone there (一个 yí gè).
struct OwnTone {
  char16_t character;
  std::uint8_t tone;
};
constexpr OwnTone kOwnToneAfterYi[] = {{u'个', 4}};

bool isIn(const char16_t* set, QChar c) { return QStringView(set).contains(c); }

// The first of several readings ("bù shì / bù shi").
QStringView firstReading(QStringView reading) {
  const qsizetype slash = reading.indexOf(u'/');
  return slash < 0 ? reading : reading.first(slash);
}

// The characters of the word that stand for syllables: letters and digits, not punctuation.
QString syllableCharacters(const QString& word) {
  QString characters;
  for (QChar c : word)
    if (c.isLetterOrNumber()) characters += c;
  return characters;
}

std::uint8_t ownToneAfterYi(QChar c) {
  for (const OwnTone& t : kOwnToneAfterYi)
    if (c == t.character) return t.tone;
  return 0;
}

// The tone of 一 (written in the first tone) at `i`: the first tone at the end of a word and as
// a digit, else the second before a fourth tone and the fourth before the others.
std::uint8_t yiTone(const QString& characters, const std::vector<Syllable>& syllables, std::size_t i) {
  const qsizetype at = qsizetype(i);
  if (i + 1 == syllables.size()) return 1;
  if (at > 0 && isIn(kBeforeYiAsDigit, characters[at - 1])) return 1;
  if (isIn(kDigitsAfterYi, characters[at + 1])) return 1;
  const std::uint8_t next = syllables[i + 1].tone;
  if (next == suggest::kNeutralTone) return 1;  // a neutral tone of its own (一个 is set right first)
  return next == 4 ? 2 : 4;
}

// 不 (written in the fourth tone) takes the second tone before a fourth tone.
std::uint8_t buTone(const std::vector<Syllable>& syllables, std::size_t i) {
  return i + 1 < syllables.size() && syllables[i + 1].tone == 4 ? 2 : 4;
}

void changeTones(const QString& characters, std::vector<Syllable>& syllables) {
  // Measure words after 一 first: their tone decides the tone of 一.
  for (std::size_t i = 1; i < syllables.size(); ++i)
    if (characters[qsizetype(i) - 1] == kYi && syllables[i].tone == suggest::kNeutralTone)
      if (const std::uint8_t tone = ownToneAfterYi(characters[qsizetype(i)])) syllables[i].tone = tone;
  std::vector<std::uint8_t> changed(syllables.size());
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    const QChar c = characters[qsizetype(i)];
    if (c == kYi && syllables[i].tone == 1) changed[i] = yiTone(characters, syllables, i);
    else if (c == kBu && syllables[i].tone == 4) changed[i] = buTone(syllables, i);
    else changed[i] = syllables[i].tone;
  }
  for (std::size_t i = 0; i < syllables.size(); ++i) syllables[i].tone = changed[i];
}

// "dian" and 3 as "dian3"; an r-coloured syllable keeps its r after the tone ("dian3r"), which
// the voice reads as one syllable.
QString spoken(const Syllable& s) {
  const QString letters = QString::fromLatin1(s.letters);
  const QString tone = QString::number(s.tone);
  if (letters.size() > 2 && letters.endsWith(u'r')) return letters.chopped(1) + tone + u'r';
  return letters + tone;
}

}  // namespace

QString spokenPinyin(const QString& word, const QString& reading) {
  std::vector<Syllable> syllables = suggest::syllablesOf(firstReading(reading));
  const QString characters = syllableCharacters(word);
  if (qsizetype(syllables.size()) == characters.size()) changeTones(characters, syllables);
  QStringList parts;
  for (const Syllable& s : syllables) {
    // An r written apart ("yī diǎn r") belongs to the syllable before it.
    if (s.letters == "r" && !parts.isEmpty()) parts.back() += u'r';
    else parts += spoken(s);
  }
  return parts.join(u' ');
}

}  // namespace Tavrel::learning
