// SPDX-License-Identifier: MIT
#include "dictionary/history/WordList.h"

#include "dictionary/history/RecordLines.h"

namespace Tavrel::history {
namespace {

const QString kSignature = QStringLiteral("tavrel-suite word list 1");

}  // namespace

bool WordList::add(const FoundWord& entry) {
  if (entry.word.isEmpty() || contains(entry.word)) return false;
  index_.insert(entry.word, entries_.size());
  entries_.append(entry);
  return true;
}

bool WordList::remove(const QString& word) {
  const auto at = index_.constFind(word);
  if (at == index_.cend()) return false;
  entries_.removeAt(*at);
  reindex();
  return true;
}

void WordList::reindex() {
  index_.clear();
  for (qsizetype i = 0; i < entries_.size(); ++i) index_.insert(entries_[i].word, i);
}

QByteArray WordList::toBytes() const {
  QList<QStringList> records;
  records.reserve(entries_.size());
  for (const FoundWord& e : entries_) records.append({e.word, e.reading, e.meaning});
  return writeRecords(kSignature, records);
}

std::optional<WordList> WordList::fromBytes(const QByteArray& bytes) {
  const auto records = readRecords(bytes, kSignature, 3);
  if (!records) return std::nullopt;
  WordList list;
  // An empty or repeated word (an edit by hand) is passed over, not a reason to set the file aside.
  for (const QStringList& r : *records) list.add({r[0], r[1], r[2]});
  return list;
}

}  // namespace Tavrel::history
