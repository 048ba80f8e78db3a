// SPDX-License-Identifier: MIT
#pragma once
// What tells that a file has changed: which file it is (device and inode), its size, and the times
// it was last written and last changed. A file swapped for another of the same size and times (a
// copy that keeps times) is a different file; its change time moves even when the times are set.
#include <QString>

#include <cstdint>

namespace platform {

struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;      // -1 when the file is missing or cannot be read
  std::int64_t modifiedNs = 0; // nanoseconds since the epoch
  std::int64_t changedNs = 0;  // the inode's last change, nanoseconds since the epoch
  bool operator==(const FileStamp&) const = default;
};

FileStamp fileStamp(const QString& path);

}  // namespace platform
