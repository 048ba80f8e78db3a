// SPDX-License-Identifier: MIT
#pragma once
// The suggestion indexes of the four look-up pages, built from the five lexicon files as they are
// on disk: the character page's from "Base1.lxd" (characters and their readings) with "Base5.lxd"
// (which characters have an explanation), the word page's from "Base2.lxd", the English page's
// from "Base3.lxd" (words, and inflected forms leading to their word) and the Chinese-to-English
// page's from the keys of "Base4.lxd". Only entries that the page's look-up finds are suggested.
// Words are ranked by their weight in "Frequency.lxd" where that file is there.
#include "dictionary/suggest/SuggestionIndex.h"

#include <QString>

#include <array>
#include <memory>
#include <stop_token>

namespace Tavrel::suggest {

// The full paths of the five lexicon files.
struct LexiconPaths {
  QString characters;    // Base1.lxd
  QString words;         // Base2.lxd
  QString english;       // Base3.lxd
  QString dictionary;    // Base4.lxd
  QString explanations;  // Base5.lxd
  QString frequency;     // Frequency.lxd: without it, only the ranking is poorer

  std::array<QString, 6> all() const { return {characters, words, english, dictionary, explanations, frequency}; }
};

// The files in "Data" beside the program.
LexiconPaths programLexicons();

enum class Page { Character, Word, English, ChineseEnglish };

// A row of the suggestion list: the word a choice puts into the box, its reading and a gloss.
struct Suggestion {
  QString word;
  QString reading;
  QString gloss;
};

struct PageIndexes {
  SuggestionIndex characters;
  SuggestionIndex words;
  SuggestionIndex english;
  SuggestionIndex chineseEnglish;

  std::size_t memoryBytes() const;
  const SuggestionIndex& of(Page page) const;
};

// Reads the files and builds the four indexes; a file that cannot be read gives an empty index.
// Touches no window: it runs on a worker thread, and gives nothing once `stop` asks it to stop.
std::unique_ptr<PageIndexes> buildPageIndexes(const LexiconPaths& paths, std::stop_token stop = {});

// The rows as the list shows them: each found word with its reading and gloss, read from the
// page's file at the entry's place (the files must be those the index was built from).
std::vector<Suggestion> describeRows(Page page, const LexiconPaths& paths, const std::vector<IndexRow>& rows);

}  // namespace Tavrel::suggest
