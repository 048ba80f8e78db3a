// SPDX-License-Identifier: MIT
#pragma once
// The HSK 2.0 level of words and characters, from "Data\Levels.lxd" (lines "<text>\t<w><c>" in
// the code page, sorted by the bytes of the text: <w> the level of the text as a word of the HSK
// list, <c> for a character the lowest level of a listed word that contains it; 0 for none). The
// file is read in place; a look-up searches a table of where its lines begin. A missing file
// knows no level.
#include "dictionary/Lexicon.h"

#include <QString>

#include <optional>

namespace Tavrel::learning {

class HskLevels {
 public:
  explicit HskLevels(const QString& path);
  // The file beside the program.
  static QString defaultPath();

  // 1 to 6; 0 when the word is not on the list.
  int wordLevel(const QString& word) const;
  // The level at which the character is first met: the lowest level of a listed word holding it.
  int characterLevel(QChar character) const;
  // The word's level, or for a word of one character not listed itself, that character's.
  int levelOf(const QString& word) const;
  bool isEmpty() const { return lines_.isEmpty(); }

 private:
  int digit(const QString& text, int index) const;

  lexicon::KeyedLines lines_;
};

// The small mark that shows a level ("HSK 3"); empty for 0.
QString levelMark(int level);
// What a screen reader says for the level ("HSK 3级"); empty for 0.
QString levelName(int level);
// The word's level as a tag of an exported note ("HSK3"); nothing when it has none.
std::optional<QString> levelTag(const HskLevels& levels, const QString& word);

}  // namespace Tavrel::learning
