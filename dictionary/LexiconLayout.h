// SPDX-License-Identifier: MIT
#pragma once
// The on-disk layout of the dictionary's record files, shared by the program's readers and the
// tool that writes the files. Every record is a run of text fields, each followed by a 32-bit
// little-endian signed length that counts the characters of the field that belong to the value.
#include <array>
#include <cstdint>

namespace Tavrel::lexicon {

// A text field: `size` bytes of code-page text at `offset`, its length right after it.
struct TextField {
  int offset;
  int size;
  constexpr int lengthOffset() const { return offset + size; }
};

// "Data\Base1.lxd": one character a line, "<character>=<five fields separated by |>".
inline constexpr char kCharacterSeparator = '=';
inline constexpr char kFieldSeparator = '|';
inline constexpr int kCharacterFieldCount = 5;

// "Data\Base2.lxd": words and idioms.
struct WordRecord {
  static constexpr int kSize = 1200;
  static constexpr TextField Word{0, 24};
  static constexpr TextField Explanation{28, 1100};
  static constexpr TextField Pinyin{1132, 64};
};

// "Data\Base3.lxd": English words. The texts are named after the result-page placeholder each
// fills; on disk they stand in the order Text3, Text2, Text4. A backslash in Text3 is a line break.
struct EnglishRecord {
  static constexpr int kSize = 1712;
  static constexpr TextField Word{0, 32};
  static constexpr TextField Text3{36, 512};
  static constexpr TextField Text2{552, 128};
  static constexpr TextField Text4{684, 1024};
};

// "Data\Base5.lxd": character explanations, keyed by the character's code.
struct ExplanationRecord {
  static constexpr int kSize = 2056;
  static constexpr int kCharCodeOffset = 0;
  static constexpr TextField Explanation{4, 2048};
};

// "Data\Base4.lxd": an INI file; each key a Chinese word, its value the English rendering with
// "|" for each line break.
inline constexpr const char* kDictionarySection = "Dictionary";
inline constexpr char kDictionaryLineBreak = '|';

// The CharCode of a character from its code-page bytes: a double-byte character's lead × 256 +
// trail taken as a signed 16-bit number, a single byte as its value.
constexpr std::int32_t CharCodeOf(unsigned char first, int byteCount, unsigned char second = 0) {
  if (byteCount < 2) return first;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(first << 8 | second));
}

}  // namespace Tavrel::lexicon
