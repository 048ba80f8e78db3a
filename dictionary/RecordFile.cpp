#include "dictionary/RecordFile.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"

#include <cstring>

namespace Tavrel::lexicon {
namespace {

// Records are read in blocks of about this size, always a whole number of records. Blocks stay
// below the allocator's mapping threshold, so a look-up leaves no megabyte of freed heap behind.
constexpr qsizetype kBlockBytes = 64 << 10;

}  // namespace

RecordReader::RecordReader(const QString& path, int recordSize)
    : file_(platform::nativePath(path)), recordSize_(recordSize) {
  if (recordSize_ > 0 && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    block_.resize(qMax<qsizetype>(1, kBlockBytes / recordSize_) * recordSize_);
}

RecordReader::~RecordReader() { file_.close(); }

const char* RecordReader::next() {
  if (position_ + recordSize_ > filled_ && !refill()) return nullptr;
  const char* record = block_.constData() + position_;
  position_ += recordSize_;
  return record;
}

bool RecordReader::refill() {
  if (!file_.isOpen()) return false;
  // Keep a partial record from the last block and read on behind it.
  const qsizetype kept = filled_ - position_;
  std::memmove(block_.data(), block_.constData() + position_, kept);
  filled_ = kept;
  position_ = 0;
  while (filled_ < recordSize_) {
    const qint64 got = file_.read(block_.data() + filled_, block_.size() - filled_);
    if (got <= 0) break;  // the end, or a read error: what is left is no record
    filled_ += got;
  }
  if (filled_ >= recordSize_) return true;
  file_.close();
  return false;
}

std::int32_t readInt32(const char* at) {
  const auto* b = reinterpret_cast<const unsigned char*>(at);
  return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                                   std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24);
}

QString fieldValue(const char* record, TextField field) {
  const std::int32_t length = readInt32(record + field.lengthOffset());
  if (length <= 0) return {};
  return platform::fromAnsi(fieldBytes(record, field)).left(length);
}

}  // namespace Tavrel::lexicon
