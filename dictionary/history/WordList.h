// SPDX-License-Identifier: MIT
#pragma once
// The learner's word list (生词本): words kept with their reading and first meaning, in the order
// they were added.
#include "dictionary/history/FoundWord.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <optional>

namespace Tavrel::history {

class WordList {
 public:
  // Appends the word; false (and nothing changes) when the list holds it already or it is empty.
  bool add(const FoundWord& entry);
  // False when the list does not hold the word.
  bool remove(const QString& word);
  bool contains(const QString& word) const { return index_.contains(word); }
  const QList<FoundWord>& entries() const { return entries_; }

  QByteArray toBytes() const;
  // Nothing when `bytes` are not a word-list file of ours.
  static std::optional<WordList> fromBytes(const QByteArray& bytes);

 private:
  void reindex();

  QList<FoundWord> entries_;
  QHash<QString, qsizetype> index_;  // word -> position in entries_
};

}  // namespace Tavrel::history
