// SPDX-License-Identifier: MIT
#pragma once
// The look-ups in the five lexicon files, as the four search handlers use them. Each opens its
// file, reads it from the start, stops at the first entry that passes, yields to the event loop
// after every entry that does not, and closes the file; a file that cannot be opened reads as
// empty. Nothing of a file is kept after the call.
#include "dictionary/LexiconFormat.h"

#include <QString>
#include <QStringList>

#include "platform/MappedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Tavrel::lexicon {

// The full path of a data file ("Data\Base1.lxd") beside the program.
QString dataFile(const QString& relative);

// The first line that begins with the box's text and "=" and splits into five fields. The text is
// read again for every line (the box stays editable while the scan runs); while it is not exactly
// one character of the code page, no line matches.
std::optional<CharacterEntry> findCharacter(const QString& path,
                                            const std::function<QString()>& currentText);

// The explanation of the first record of "Base5.lxd" whose CharCode is that of the first
// character of the box's text, read again for every record. An empty text, or a first character
// that the code page cannot hold, matches no record.
std::optional<QString> findExplanation(const QString& path,
                                       const std::function<QString()>& currentText);

// A record of "Base2.lxd".
struct WordEntry {
  QString word;
  QString explanation;
  QString pinyin;
};

// The first record whose Word, without surrounding spaces, equals `word` exactly.
std::optional<WordEntry> findWord(const QString& path, const QString& word);

// A record of "Base3.lxd", its texts named after the placeholder each fills.
struct EnglishEntry {
  QString word;
  QString text2;
  QString text3;
  QString text4;
};

// The first record whose Word, without surrounding spaces, equals `word` when both are in upper
// case.
std::optional<EnglishEntry> findEnglish(const QString& path, const QString& word);

// The English rendering of a Chinese word from "Base4.lxd" (section "Dictionary", the word as
// key), with every "|" turned into CR LF; empty when the word has none.
QString findRendering(const QString& path, const QString& word);

// A file of lines "<key>\t<value>" in the code page, sorted by the bytes of the key, looked up in
// place through a table of where its lines begin (made once, when the file is opened). A file that
// is missing or cannot be read holds no line.
class KeyedLines {
 public:
  explicit KeyedLines(const QString& path);

  // The bytes after the tab of the line whose key is `key`, up to the line's end; empty when no
  // line has that key.
  QByteArrayView valueOf(QByteArrayView key) const;
  bool isEmpty() const { return lines_.empty(); }

 private:
  QByteArrayView keyAt(std::size_t line) const;

  platform::MappedFile file_;
  std::vector<std::uint32_t> lines_;  // where each line begins
};

// How often words are used, from "Data\\Frequency.lxd": lines "<word>\t<weight>", English words in
// lower case; a weight grows with the word's use in a large body of text.
class WordFrequency {
 public:
  explicit WordFrequency(const QString& path) : lines_(path) {}

  // The word's weight; 0 when the file does not list it.
  std::int64_t weightOf(QByteArrayView codePageWord) const;
  std::int64_t weightOf(const QString& word) const;
  bool isEmpty() const { return lines_.isEmpty(); }

 private:
  KeyedLines lines_;
};

}  // namespace Tavrel::lexicon
