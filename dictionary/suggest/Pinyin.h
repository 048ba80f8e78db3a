// SPDX-License-Identifier: MIT
#pragma once
// Pinyin as the lexicons write it ("diàn nǎo", "lǜ", "dian4 nao3") and as a user types it
// ("diannao", "dian4nao3", "diànnǎo", "lv4", "nu:er", "xi'an", "hstz"), and the test whether typed
// text leads to a written reading.
#include <QString>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <string>
#include <vector>

namespace Tavrel::suggest {

// Tones as numbers: 1 to 4, and 5 for the neutral tone. 0 in typed text means "any tone".
inline constexpr std::uint8_t kNeutralTone = 5;

// One written syllable: its letters without tone in lower case ("v" for ü) and its tone.
struct Syllable {
  std::string letters;
  std::uint8_t tone = kNeutralTone;
};

// The syllables of one written reading, split at blanks. A syllable carries its tone as a mark
// on a vowel or as a digit after it; "u:" and "ü" become "v". Parts that hold no Latin letter
// (digits of their own, punctuation) are left out.
std::vector<Syllable> syllablesOf(QStringView reading);

// Typed Latin text, made ready for matching: lower-case letters ("v" for ü) with, for each
// letter, the tone the user gave on it (a mark, or a digit right after it; 0 for none) and whether
// the user ended a syllable right after it (a digit, a blank or an apostrophe).
struct TypedPinyin {
  std::string letters;
  std::vector<std::uint8_t> tones;
  std::vector<bool> endsSyllable;

  bool empty() const { return letters.empty(); }
  // True when `other` is this text with more typed after it: everything this leads to, the
  // longer text leads to only among those.
  bool isBeginningOf(const TypedPinyin& other) const;
};

// The typed text, or an empty result when it holds anything other than Latin letters, tone marks
// and digits, blanks and apostrophes.
TypedPinyin typedPinyin(QStringView typed);

// The distinct syllables of a lexicon, each kept once; a reading is then a run of codes, each the
// syllable's number times 8 plus its tone.
class SyllableTable {
 public:
  std::uint16_t code(const Syllable& syllable);
  const std::string& letters(std::uint16_t code) const { return letters_[code >> 3]; }
  static std::uint8_t tone(std::uint16_t code) { return code & 7; }
  // More distinct syllables than the codes can number are given the code of an empty syllable.
  static constexpr std::size_t kMaxSyllables = 0x1FFF;
  std::size_t memoryBytes() const { return letters_.size() * (sizeof(std::string) + 16) * 2; }

 private:
  std::vector<std::string> letters_{std::string()};
  std::unordered_map<std::string, std::uint16_t> numbers_;
};

// How typed pinyin leads to a reading.
enum class PinyinMatch {
  None,
  Beginning,  // the typed text leads to the reading's first syllables (the user is still typing)
  Whole,      // the typed text covers every syllable of the reading
  Exact,      // ... and gives each of them in full ("xuexi" for xué xí, not for xué xiào)
};

// Whether the typed text leads to the reading: each syllable typed in full (its tone, where given,
// must be the syllable's), or by its initial alone ("d" for dian, "zh" or "z" for zhong); the
// last typed syllable may be unfinished.
PinyinMatch matchPinyin(const TypedPinyin& typed, std::span<const std::uint16_t> reading,
                        const SyllableTable& syllables);

}  // namespace Tavrel::suggest
