// SPDX-License-Identifier: MIT
#pragma once
// The layout of "Data\Cards.lxd", the data of the character cards, shared by the tool that writes
// it and the card that reads it. The file is built from the stroke data of hanzi-writer-data and
// rime-data-stroke, the character file and the word file:
//
//   header   the magic "TVCARDS1", then the number of entries (32-bit little-endian)
//   index    per entry, sorted by code point: code point, offset of its record from the start of
//            the file, length of the record (three 32-bit little-endian numbers)
//   records  per entry, lines "<key> <value>" ending in LF; Latin text except the words, which are
//            in the code page
//
// so that a card reads its own character's record and nothing else.
#include <cstdint>

namespace Tavrel::cards::format {

inline constexpr char kMagic[8] = {'T', 'V', 'C', 'A', 'R', 'D', 'S', '1'};
inline constexpr int kHeaderSize = 12;
inline constexpr int kIndexEntrySize = 12;

// The keys of a record's lines.
enum class Key : char {
  Outline = 'S',      // one stroke's outline as an SVG path (M, L, Q, C, Z; absolute), in writing order
  Median = 'M',       // one stroke's middle line: "x,y x,y ...", in writing order
  Order = 'O',        // the stroke sequence in h/s/p/n/z (the Mainland order, or the only one)
  TaiwanOrder = 'T',  // the Taiwan order, only where it differs from the Mainland one
  Counts = 'C',       // stroke counts: animation, Mainland order, Taiwan order, character file (0: none)
  Disagree = 'D',     // the animation's stroke count is that of no stroke sequence
  CommonRank = 'R',   // the number among the 3,500 characters of the first level of the common list
  Word = 'W',         // a common word with the character and its reading, TAB between; most common first
};

// The square the outlines and medians are drawn in: 1024 units, y upwards from 124 below the
// bottom, as the animation data gives them.
inline constexpr int kDataSquare = 1024;
inline constexpr int kDataBaseline = 900;

}  // namespace Tavrel::cards::format
