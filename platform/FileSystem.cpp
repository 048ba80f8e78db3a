#include "FileSystem.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

QString nativePath(const QString& path) {
  QString result = path;
  result.replace(u'\\', u'/');
  return result;
}

bool entryExists(const QString& path) {
  // A zero character would cut the path short when handed to the system.
  if (path.isEmpty() || path.contains(QChar(u'\0'))) return false;
  struct stat info {};
  return ::stat(QFile::encodeName(nativePath(path)).constData(), &info) == 0;
}

}  // namespace platform
