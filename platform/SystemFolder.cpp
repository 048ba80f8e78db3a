#include "SystemFolder.h"

#include "App.h"
#include "CodePage.h"

#include <QDir>

#include <cstring>

namespace platform {
namespace {

QString& overrideFolder() {
  static QString folder;
  return folder;
}

QString withoutTrailingSeparator(QString folder) {
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

}  // namespace

QString systemFolder() {
  if (!overrideFolder().isEmpty()) return withoutTrailingSeparator(overrideFolder());
  const QString fromEnvironment = qEnvironmentVariable(kSystemFolderVariable);
  if (QDir::isAbsolutePath(fromEnvironment)) return withoutTrailingSeparator(fromEnvironment);
  return app::path() + QStringLiteral("/System");
}

void setSystemFolder(const QString& folder) { overrideFolder() = folder; }

unsigned GetSystemDirectoryA(char* buffer, unsigned size) {
  if (size == 0) return 0;
  const QByteArray bytes = toAnsi(systemFolder());
  if (bytes.size() + 1 > qsizetype(size)) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, bytes.constData(), bytes.size());
  buffer[bytes.size()] = '\0';
  return unsigned(bytes.size());
}

}  // namespace platform
