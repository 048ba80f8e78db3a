// SPDX-License-Identifier: MIT
#include "platform/FileStamp.h"

#include "platform/FileSystem.h"

#include <sys/stat.h>

namespace platform {
namespace {

// Folds seconds and nanoseconds into one count: 2 s and 5 ns give 2000000005.
std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

FileStamp fileStamp(const QString& path) {
  struct stat info {};
  // A failed stat gives the default stamp, whose size of -1 marks a missing or unreadable file.
  if (::stat(pathBytes(nativePath(path)).constData(), &info) != 0) return {};
  return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::int64_t(info.st_size),
          nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

}  // namespace platform
