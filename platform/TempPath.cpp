// SPDX-License-Identifier: MIT
#include "TempPath.h"

#include "FileSystem.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kFolderName = "tavrel-suite";

// lstat does not follow a symbolic link, so a link fails the folder test. With requirePrivate,
// group and other bits must be clear: 0700 passes and 0755 fails.
bool isOwnFolder(const QByteArray& path, bool requirePrivate) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  return !requirePrivate || (info.st_mode & 077) == 0;
}

// The folder that the private folder is made in.
QString baseFolder() {
  // The runtime folder is used only when it is absolute, owned by this user and private. Otherwise
  // the name carries the user id, for example "-1000" for user 1000.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.startsWith('/') && isOwnFolder(runtime, true))
    return pathFromBytes(runtime) + u'/' + QLatin1String(kFolderName);
  return QDir::tempPath() + u'/' + QLatin1String(kFolderName) + u'-' +
         QString::number(::geteuid());
}

}  // namespace

QString privateTempFolder() {
  const QString folder = baseFolder();
  const QByteArray encoded = pathBytes(folder);
  // An existing entry is accepted here and checked below.
  if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST) return {};
  if (!isOwnFolder(encoded, false)) return {};
  // chmod runs only when the folder is not already private.
  if (!isOwnFolder(encoded, true) && ::chmod(encoded.constData(), 0700) != 0) return {};
  return folder + u'/';
}

unsigned GetTempPathA(unsigned size, char* buffer) {
  if (size > 0) buffer[0] = '\0';
  const QByteArray path = pathBytes(privateTempFolder());
  // The zero byte needs one more byte, so a 20-byte path needs size of at least 21.
  if (path.isEmpty() || static_cast<unsigned>(path.size()) >= size) return 0;
  // Copying size + 1 bytes also copies the QByteArray's terminating zero.
  std::memcpy(buffer, path.constData(), path.size() + 1);
  return static_cast<unsigned>(path.size());
}

}  // namespace platform
