// SPDX-License-Identifier: MIT
#pragma once
// Reading the dictionary's record files: whole fixed-size records from the first to the last,
// and the values of their text fields.
#include "dictionary/LexiconLayout.h"
#include "platform/Events.h"
#include "platform/MappedFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace Tavrel::lexicon {

// Hands out the whole records of a file one by one, straight from the mapped file. A file that
// cannot be opened has no records; a trailing part shorter than a record is not a record. The
// file is let go when the reader goes.
class RecordReader {
 public:
  RecordReader(const QString& path, int recordSize);

  // The next record (recordSize bytes, valid while the reader lives), or nullptr at the end.
  const char* next();

 private:
  platform::MappedFile file_;
  qsizetype recordSize_;
  qsizetype position_ = 0;
  qsizetype preparedEnd_ = 0;
  qsizetype prepareStep_;
};

// The first record of the file for which `passes` is true, yielding to the event loop after each
// record that does not pass; nothing when no record passes.
template <typename Test>
std::optional<QByteArray> findRecord(const QString& path, int recordSize, Test&& passes) {
  RecordReader reader(path, recordSize);
  while (const char* record = reader.next()) {
    if (passes(record)) return QByteArray(record, recordSize);
    platform::DoEvents();
  }
  return std::nullopt;
}

// A 32-bit little-endian signed number at `at`.
std::int32_t readInt32(const char* at);

// The bytes of a text field.
inline QByteArrayView fieldBytes(const char* record, TextField field) {
  return QByteArrayView(record + field.offset, field.size);
}

// The value of a text field: all its bytes decoded from the code page, cut to as many characters
// as its length says. A length beyond the decoded text gives the whole decoded field; a length of
// zero or below gives an empty value.
QString fieldValue(const char* record, TextField field);

}  // namespace Tavrel::lexicon
