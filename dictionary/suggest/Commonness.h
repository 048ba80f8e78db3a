// SPDX-License-Identifier: MIT
#pragma once
// How common a character or word is, judged from the lexicon files themselves, so that any
// lexicon gets a ranking without a frequency list of its own:
// - a character by its place in code page 936: the first level of GB 2312 holds the 3755
//   characters in most frequent use, the second level 3008 less common ones, and the rest of the
//   code page the rare and traditional forms;
// - a word by how many other words of the lexicon contain it (common words such as 电脑 or 中国
//   form many compounds, rare ones few), held back when a character of it is less common, when it
//   is a proper noun (its pinyin begins with a capital) or when it only points at another entry;
// - an English word by how many senses its translations give and how many inflected forms point
//   to it.
// Where a frequency list is at hand ("Data\\Frequency.lxd"), a word's weight in it decides first
// and the traits above only tell apart words of about the same weight.
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Tavrel::suggest {

enum class CharacterLevel { Rare = 0, Secondary = 1, Common = 2 };

// The level of a character by its bytes in the code page (a single byte counts as common).
CharacterLevel characterLevel(QByteArrayView codePageBytes);

// Character levels, worked out once per character.
class CharacterLevels {
 public:
  CharacterLevels();
  CharacterLevel of(QChar character);
  // The lowest level of the word's characters.
  CharacterLevel ofWord(QStringView word);

 private:
  static constexpr std::uint8_t kUnknown = 0xFF;
  std::vector<std::uint8_t> levels_;  // by UTF-16 unit
};

// How many words of a list contain a given text, for texts of up to four characters. Each part
// of every word is kept packed in one number, so the count of millions of parts fits in a few
// megabytes.
class ContainingWords {
 public:
  static constexpr qsizetype kLongest = 4;

  // Room for the parts of about this many words, so that the list does not grow by copying.
  explicit ContainingWords(std::size_t expectedWords = 0);
  // Counts the parts of a word (the word itself is not one of its parts).
  void add(QStringView word);
  // Readies the counts; call once after the last add.
  void finish();
  // The number of words added, other than `text` itself, that contain it.
  int count(QStringView text) const;

 private:
  std::vector<std::uint64_t> parts_;  // sorted once finished
};

// What a word's entry says that bears on how common it is.
struct WordTraits {
  int containing = 0;  // other words that contain it
  CharacterLevel level = CharacterLevel::Common;
  bool properNoun = false;  // a name of a person or place
  bool referral = false;    // its explanation only points at another entry (a variant, a surname)
};

// Higher for more common words: by the weight in the frequency list (0 when it does not list the
// word, or there is none), then by the traits.
int wordCommonness(const WordTraits& traits, std::int64_t weight = 0);

// Whether an explanation only points at another entry ("variant of", "surname", "see").
bool isReferral(QStringView explanation);

// English: the number of senses in a translation in the code page ("n. 去, 走\v. 通过" gives
// three), counted on its bytes up to the first zero byte.
int senseCount(QByteArrayView codePageText);
int englishCommonness(int senses, int forms, std::int64_t weight = 0);

// Whether an explanation in English (in the code page: its ASCII bytes are themselves) marks the
// entry as vulgar or sexual. Such entries are offered only when typed in full.
bool isExplicit(QByteArrayView explanation);

}  // namespace Tavrel::suggest
