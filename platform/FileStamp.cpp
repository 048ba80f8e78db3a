#include "platform/FileStamp.h"

#include "platform/FileSystem.h"

#include <sys/stat.h>

namespace platform {

FileStamp fileStamp(const QString& path) {
  struct stat info {};
  if (::stat(pathBytes(nativePath(path)).constData(), &info) != 0) return {};
  return {std::int64_t(info.st_size), std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace platform
