#pragma once
// What tells that a file has changed: its size and the time it was last written.
#include <QString>

#include <cstdint>

namespace platform {

struct FileStamp {
  std::int64_t size = -1;      // -1 when the file is missing or cannot be read
  std::int64_t modifiedNs = 0; // nanoseconds since the epoch
  bool operator==(const FileStamp&) const = default;
};

FileStamp fileStamp(const QString& path);

}  // namespace platform
