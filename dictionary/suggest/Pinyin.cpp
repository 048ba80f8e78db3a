// SPDX-License-Identifier: MIT
#include "dictionary/suggest/Pinyin.h"

namespace Tavrel::suggest {
namespace {

// A letter of pinyin with the tone its mark gives (0 for an unmarked letter).
struct MarkedLetter {
  char letter = 0;
  std::uint8_t tone = 0;
};

// The vowels with tone marks, each with its letter and tone ("ü" is written "v").
struct ToneMark {
  char16_t character;
  char letter;
  std::uint8_t tone;
};
constexpr ToneMark kToneMarks[] = {
    {u'ā', 'a', 1}, {u'á', 'a', 2}, {u'ǎ', 'a', 3}, {u'à', 'a', 4}, {u'ē', 'e', 1}, {u'é', 'e', 2},
    {u'ě', 'e', 3}, {u'è', 'e', 4}, {u'ī', 'i', 1}, {u'í', 'i', 2}, {u'ǐ', 'i', 3}, {u'ì', 'i', 4},
    {u'ō', 'o', 1}, {u'ó', 'o', 2}, {u'ǒ', 'o', 3}, {u'ò', 'o', 4}, {u'ū', 'u', 1}, {u'ú', 'u', 2},
    {u'ǔ', 'u', 3}, {u'ù', 'u', 4}, {u'ǖ', 'v', 1}, {u'ǘ', 'v', 2}, {u'ǚ', 'v', 3}, {u'ǜ', 'v', 4},
    {u'ü', 'v', 0}, {u'ê', 'e', 0}, {u'ḿ', 'm', 2}, {u'ń', 'n', 2}, {u'ň', 'n', 3}, {u'ǹ', 'n', 4},
};

// The letter of a lower-case character of pinyin; none for anything else.
MarkedLetter markedLetter(QChar c) {
  if (c >= u'a' && c <= u'z') return {char(c.unicode()), 0};
  for (const ToneMark& m : kToneMarks)
    if (c.unicode() == m.character) return {m.letter, m.tone};
  return {};
}

std::uint8_t toneOfDigit(QChar c) {
  const int digit = c.unicode() - u'0';
  return digit == 0 ? kNeutralTone : std::uint8_t(digit);
}

bool isToneDigit(QChar c) { return c >= u'0' && c <= u'5'; }

bool separatesSyllables(QChar c) {
  return c == u' ' || c == u'\'' || c == u'\u2019' || c == u'-' || c == u'\u00B7' || c == u',' || c == u'\t';
}

// Appends the syllable that `token` writes, if it has letters.
void addSyllable(QStringView token, std::vector<Syllable>& syllables) {
  Syllable syllable;
  std::uint8_t tone = 0;
  for (qsizetype i = 0; i < token.size(); ++i) {
    const QChar c = token[i].toLower();
    if (c == u'u' && i + 1 < token.size() && token[i + 1] == u':') {
      syllable.letters += 'v';
      ++i;
    } else if (const MarkedLetter m = markedLetter(c); m.letter) {
      syllable.letters += m.letter;
      if (m.tone) tone = m.tone;
    } else if (isToneDigit(c) && i + 1 == token.size() && !syllable.letters.empty()) {
      tone = toneOfDigit(c);
    }
  }
  if (syllable.letters.empty()) return;
  syllable.tone = tone ? tone : kNeutralTone;
  syllables.push_back(std::move(syllable));
}

// Text with tone marks as separate combining characters, composed; other text as it is.
QString composed(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x0300 && c.unicode() <= 0x036F) return text.toString().normalized(QString::NormalizationForm_C);
  return text.toString();
}

}  // namespace

std::vector<Syllable> syllablesOf(QStringView reading) {
  const QString composed = suggest::composed(reading);
  std::vector<Syllable> syllables;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= composed.size(); ++i) {
    if (i < composed.size() && !separatesSyllables(composed[i])) continue;
    addSyllable(QStringView(composed).sliced(start, i - start), syllables);
    start = i + 1;
  }
  return syllables;
}

TypedPinyin typedPinyin(QStringView typed) {
  const QString composed = suggest::composed(typed).toLower();
  TypedPinyin result;
  auto add = [&](char letter, std::uint8_t tone) {
    result.letters += letter;
    result.tones.push_back(tone);
    result.endsSyllable.push_back(false);
  };
  for (qsizetype i = 0; i < composed.size(); ++i) {
    const QChar c = composed[i];
    if (c == u'u' && i + 1 < composed.size() && composed[i + 1] == u':') {
      add('v', 0);
      ++i;
    } else if (const MarkedLetter m = markedLetter(c); m.letter) {
      add(m.letter, m.tone);
    } else if (isToneDigit(c) && !result.letters.empty() && !result.endsSyllable.back()) {
      result.tones.back() = toneOfDigit(c);
      result.endsSyllable.back() = true;
    } else if (c == u' ' || c == u'\'' || c == u'\u2019') {
      if (!result.letters.empty()) result.endsSyllable.back() = true;
    } else {
      return {};
    }
  }
  return result;
}

bool TypedPinyin::isBeginningOf(const TypedPinyin& other) const {
  const std::size_t n = letters.size();
  if (n == 0 || other.letters.size() < n || other.letters.compare(0, n, letters) != 0) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const bool last = i + 1 == n;
    if (tones[i] != other.tones[i] && !(last && tones[i] == 0)) return false;
    if (endsSyllable[i] != other.endsSyllable[i] && !(last && !endsSyllable[i])) return false;
  }
  return true;
}

std::uint16_t SyllableTable::code(const Syllable& syllable) {
  auto [at, added] = numbers_.try_emplace(syllable.letters, std::uint16_t(letters_.size()));
  if (added) {
    if (letters_.size() > kMaxSyllables) {
      numbers_.erase(at);
      return syllable.tone;
    }
    letters_.push_back(syllable.letters);
  }
  return std::uint16_t(at->second << 3 | syllable.tone);
}

namespace {

// Walks the typed letters along the reading's syllables, trying at each syllable the ways it may
// have been typed, and keeps the best outcome.
class Walk {
 public:
  Walk(const TypedPinyin& typed, std::span<const std::uint16_t> reading, const SyllableTable& syllables)
      : typed_(typed), reading_(reading), syllables_(syllables) {}

  // `inFull`: every syllable before this one was typed in full.
  PinyinMatch from(std::size_t syllable, std::size_t at, bool inFull = true) const {
    if (at == typed_.letters.size()) {
      if (syllable < reading_.size()) return PinyinMatch::Beginning;
      return inFull ? PinyinMatch::Exact : PinyinMatch::Whole;
    }
    if (syllable == reading_.size()) return PinyinMatch::None;
    const std::string& letters = syllables_.letters(reading_[syllable]);
    const std::uint8_t tone = SyllableTable::tone(reading_[syllable]);
    PinyinMatch best = PinyinMatch::None;
    auto next = [&](std::size_t length, bool full) {
      const PinyinMatch m = from(syllable + 1, at + length, inFull && full);
      if (m > best) best = m;
      return best == PinyinMatch::Exact;
    };
    // In full, then by its initial: one letter, or two for zh, ch and sh.
    if (typedAs(at, letters, letters.size(), tone, true) && next(letters.size(), true)) return best;
    for (std::size_t initial : {std::size_t(1), std::size_t(2)}) {
      if (initial >= letters.size() || (initial == 2 && letters[1] != 'h')) continue;
      if (typedAs(at, letters, initial, tone, true) && next(initial, false)) return best;
    }
    // The typed text ends inside this syllable.
    const std::size_t rest = typed_.letters.size() - at;
    if (rest < letters.size() && typedAs(at, letters, rest, tone, false)) {
      const PinyinMatch m = syllable + 1 == reading_.size() ? PinyinMatch::Whole : PinyinMatch::Beginning;
      if (m > best) best = m;
    }
    return best;
  }

 private:
  // Whether the typed letters from `at` are the first `length` letters of the syllable, with no
  // other tone than its own and no syllable end before the last of them (nor there, when the
  // syllable is unfinished).
  bool typedAs(std::size_t at, const std::string& letters, std::size_t length, std::uint8_t tone, bool ends) const {
    if (length == 0 || at + length > typed_.letters.size()) return false;
    if (typed_.letters.compare(at, length, letters, 0, length) != 0) return false;
    for (std::size_t i = at; i < at + length; ++i) {
      if (typed_.tones[i] && typed_.tones[i] != tone) return false;
      if (typed_.endsSyllable[i] && (!ends || i + 1 != at + length)) return false;
    }
    return true;
  }

  const TypedPinyin& typed_;
  std::span<const std::uint16_t> reading_;
  const SyllableTable& syllables_;
};

}  // namespace

PinyinMatch matchPinyin(const TypedPinyin& typed, std::span<const std::uint16_t> reading,
                        const SyllableTable& syllables) {
  if (typed.empty() || reading.empty()) return PinyinMatch::None;
  return Walk(typed, reading, syllables).from(0, 0);
}

}  // namespace Tavrel::suggest
