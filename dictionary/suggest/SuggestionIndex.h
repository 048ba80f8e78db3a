// SPDX-License-Identifier: MIT
#pragma once
// The suggestions of one page: its lexicon's entries kept compactly in memory, found by what the
// user has typed so far (pinyin, or the beginning of the written word) and ranked by how common
// each entry is.
#include "dictionary/suggest/Pinyin.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Tavrel::suggest {

// What an entry of a lexicon brings to the index. Only what finding and ranking need is kept;
// what a row shows besides the word is read from the lexicon file when the row is shown.
struct IndexEntry {
  QString key;   // the written form that typed text may begin (Chinese word, English form)
  QString word;  // what a choice puts into the box (the key when empty)
  std::vector<std::vector<Syllable>> readings;  // the pinyin readings that typed Latin text may match
  int commonness = 0;                           // higher for more common entries
  std::uint32_t where = 0;                      // the entry's place in its file (record or byte)
  bool onlyInFull = false;  // offered only when typed in full (each syllable, or the whole written form)
};

// A found entry: the word a choice puts into the box and where its entry is.
struct IndexRow {
  QString word;
  std::uint32_t where = 0;
  bool leadsElsewhere = false;  // typed text found another form (an inflected form) of the word
};

class SuggestionIndex {
 public:
  static constexpr int kMaxRows = 50;

  // Room for this many entries, so that the index does not grow by copying.
  void reserve(std::size_t entries);
  void add(const IndexEntry& entry);
  // Readies the index for finding; call once after the last add.
  void finish();

  // The best rows for the typed text, at most `limit`: entries whose pinyin the text leads to or
  // whose written form begins with it (letters in any case). Entries that the text covers
  // completely come first (those whose syllables were each typed in full before those typed by
  // initials or unfinished), then the more common ones, then the shorter. Each word comes once.
  // An entry marked onlyInFull comes only when typed in full.
  // Keeps the last search to narrow the next one when the user types on: for one thread at a time.
  std::vector<IndexRow> find(const QString& typed, int limit = kMaxRows) const;

  std::size_t size() const { return entries_.size(); }
  // The word that choosing entry `entry` (0 to size() - 1) puts into the box.
  QString word(std::size_t entry) const { return wordOf(std::uint32_t(entry)).toString(); }
  // How common entry `entry` is judged (higher is more common), and its row for describing it.
  int commonness(std::size_t entry) const { return entries_[entry].commonness; }
  IndexRow row(std::size_t entry) const { return {word(entry), entries_[entry].where, false}; }
  // The memory the index holds, in bytes (close to it).
  std::size_t memoryBytes() const;

 private:
  // An entry: its texts in text_ (the key's length and the key, then the word's length and the
  // word, 0 when it is the key), its readings from `codes` to the next entry's.
  struct Stored {
    std::uint32_t text;
    std::uint32_t codes;
    std::int32_t commonness;
    std::uint32_t where;
    bool onlyInFull;
  };
  struct Found {
    std::uint32_t entry;
    bool whole;
    bool exact;  // every syllable typed in full, or the written form typed whole
  };

  QStringView keyOf(std::uint32_t entry) const;
  QStringView wordOf(std::uint32_t entry) const;
  std::uint32_t codesEnd(std::uint32_t entry) const;
  void store(const QString& text);
  void findByBeginning(const QString& typed, std::vector<Found>& found) const;
  void findByPinyin(const TypedPinyin& typed, std::vector<Found>& found) const;
  PinyinMatch bestReading(const TypedPinyin& typed, std::uint32_t entry) const;
  std::vector<IndexRow> ranked(std::vector<Found>& found, int limit) const;

  QString text_;
  std::vector<Stored> entries_;
  std::vector<std::uint16_t> codes_;  // each entry's readings, separated by kReadingEnd
  SyllableTable syllables_;
  std::vector<std::uint32_t> byKey_;               // entries in the order of their keys
  std::vector<std::vector<std::uint32_t>> byInitial_;  // entries by the first letter of each reading

  // The last pinyin search and what it found, to narrow the next one.
  mutable TypedPinyin lastTyped_;
  mutable std::vector<Found> lastFound_;
};

}  // namespace Tavrel::suggest
