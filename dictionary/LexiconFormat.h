// SPDX-License-Identifier: MIT
#pragma once
// How the lexicon files are read, in one place for every reader of them: the look-ups, the
// suggestion index and the data check. Where a line ends, what a character line holds, how a word
// is trimmed and when two words are the same are said here and nowhere else, so that whatever the
// index offers, the page's look-up finds.
#include "dictionary/LexiconLayout.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstring>
#include <optional>

namespace Tavrel::lexicon {

// Calls `visit(line, at)` with each line of `text` and the place it begins, until it returns
// true. A line of "Base1.lxd" ends at CR or CR LF, the end marker not part of it; a lone LF stays
// inside the line.
template <typename Visit>
void forEachLine(QByteArrayView text, Visit&& visit) {
  const char* begin = text.data();
  const char* p = begin;
  const char* end = p + text.size();
  while (p < end) {
    const char* eol = static_cast<const char*>(memchr(p, '\r', std::size_t(end - p)));
    if (!eol) eol = end;
    if (visit(QByteArrayView(p, eol - p), qsizetype(p - begin))) return;
    p = eol;
    if (p < end && ++p < end && *p == '\n') ++p;
  }
}

// A word of a record or of the search box as the look-ups compare it: without the spaces around
// it. Only spaces: a tab, a line break or an ideographic space is part of the word.
QString trimmedWord(const QString& text);

// Two English words are the same word when their upper cases are: the key under which both match.
QString englishKey(const QString& word);

// The character a line of "Base1.lxd" is for, as the look-up matches it: the line begins with the
// code-page bytes of exactly one character and "=". Nothing for any other line.
std::optional<QString> lineCharacter(QByteArrayView line);

// A line of "Base1.lxd": the character before "=" and the five fields after it.
struct CharacterEntry {
  QString character;
  QStringList fields;  // total strokes, radical strokes, radical, Wubi code, pinyin
};

// The entry a line gives when split as the look-up splits it: at "=", then the second part at
// "|" into exactly five fields; nothing otherwise. `split(text, separator, fields)` appends the
// fields of a text to a list: the program's own splitter, which the look-up calls so that it
// yields between fields, or one that does not yield.
template <typename Split>
std::optional<CharacterEntry> characterEntry(const QString& decodedLine, Split&& split) {
  QStringList lineFields, entryFields;
  split(decodedLine, QChar(QLatin1Char(kCharacterSeparator)), lineFields);
  if (lineFields.size() < 2) return std::nullopt;
  split(lineFields[1], QChar(QLatin1Char(kFieldSeparator)), entryFields);
  if (entryFields.size() != kCharacterFieldCount) return std::nullopt;
  return CharacterEntry{lineFields[0], entryFields};
}

// The same, with a splitter that does not yield: for readers away from the window.
std::optional<CharacterEntry> characterEntry(QByteArrayView line);

}  // namespace Tavrel::lexicon
