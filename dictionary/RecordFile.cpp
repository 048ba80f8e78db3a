// SPDX-License-Identifier: MIT
#include "dictionary/RecordFile.h"

#include "platform/CodePage.h"

#include <QtEndian>

namespace Tavrel::lexicon {
namespace {

// The pages ahead of the scan are made present in steps that start small, so that a record found
// near the start costs little, and grow up to a few megabytes for a scan through the whole file.
constexpr qsizetype kFirstPrepareBytes = 64 << 10;
constexpr qsizetype kLargestPrepareBytes = 4 << 20;

// The scans read the start of each record. Asking for the start of a record this many records
// ahead lets the memory fetch it while the records before it are tested; without it each record
// waits for its own fetch, since the yield after a record lets nothing run ahead of it.
constexpr qsizetype kRecordsAhead = 8;

}  // namespace

RecordReader::RecordReader(const QString& path, int recordSize)
    : file_(path), recordSize_(recordSize), prepareStep_(kFirstPrepareBytes) {}

const char* RecordReader::next() {
  const QByteArrayView bytes = file_.bytes();
  if (recordSize_ <= 0 || position_ + recordSize_ > bytes.size()) return nullptr;
  if (position_ + recordSize_ > preparedEnd_) {
    file_.prepare(position_, prepareStep_);
    preparedEnd_ = position_ + prepareStep_;
    prepareStep_ = qMin(prepareStep_ * 2, kLargestPrepareBytes);
  }
  const char* record = bytes.data() + position_;
  const qsizetype ahead = position_ + kRecordsAhead * recordSize_;
  if (ahead + recordSize_ <= bytes.size()) {
    __builtin_prefetch(bytes.data() + ahead);
    __builtin_prefetch(bytes.data() + ahead + 63);  // a field at the start may cross a cache line
  }
  position_ += recordSize_;
  return record;
}

std::int32_t readInt32(const char* at) { return qFromLittleEndian<std::int32_t>(at); }

QString fieldValue(const char* record, TextField field) {
  const std::int32_t length = readInt32(record + field.lengthOffset());
  if (length <= 0) return {};
  return platform::fromAnsi(fieldBytes(record, field)).left(length);
}

}  // namespace Tavrel::lexicon
