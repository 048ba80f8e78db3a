#include "SystemFolder.h"

#include "App.h"
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kInstallerName[] = "RunDll32.exe";

QString& overrideFolder() {
  static QString folder;
  return folder;
}

QString withoutTrailingSeparator(QString folder) {
  while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

bool isMachineWide(const QString& programFolder) {
  return QFileInfo(programFolder + u'/' + QLatin1String(kMachineWideMarker)).isFile();
}

// Points `link` at `target`, unless it already does. A link of ours that points elsewhere (the
// suite was installed anew under another prefix) is replaced in one step; a file the user put
// there is left alone.
void linkInstaller(const QString& target, const QString& link) {
  const QByteArray linkBytes = pathBytes(link);
  const QByteArray targetBytes = pathBytes(target);
  char current[PATH_MAX];
  const ssize_t length = ::readlink(linkBytes.constData(), current, sizeof current);
  if (length >= 0 && QByteArrayView(current, length) == targetBytes) return;
  if (length < 0 && errno != ENOENT) return;  // not a link: the user's own file

  const QByteArray staged = linkBytes + ".new-" + QByteArray::number(qint64(::getpid()));
  ::unlink(staged.constData());
  if (::symlink(targetBytes.constData(), staged.constData()) != 0) return;
  if (::rename(staged.constData(), linkBytes.constData()) != 0) ::unlink(staged.constData());
}

// The user's own system folder of an installed suite, made and linked to the installer when
// needed; empty when the user has no data folder.
QString perUserFolder(const QString& programFolder) {
  const QString dataHome = userDataHome();
  if (dataHome.isEmpty()) return {};
  const QString folder = dataHome + QStringLiteral("/tavrel-suite/System");
  if (!QDir().mkpath(folder)) return folder;  // the launcher then reports the missing installer
  linkInstaller(programFolder + QStringLiteral("/System/") + QLatin1String(kInstallerName),
                folder + u'/' + QLatin1String(kInstallerName));
  return folder;
}

}  // namespace

QString systemFolder() {
  if (!overrideFolder().isEmpty()) return withoutTrailingSeparator(overrideFolder());
  const QString fromEnvironment = qEnvironmentVariable(kSystemFolderVariable);
  if (QDir::isAbsolutePath(fromEnvironment)) return withoutTrailingSeparator(fromEnvironment);
  const QString programFolder = app::path();
  if (isMachineWide(programFolder)) return perUserFolder(programFolder);
  return programFolder + QStringLiteral("/System");
}

void setSystemFolder(const QString& folder) { overrideFolder() = folder; }

unsigned GetSystemDirectoryA(char* buffer, unsigned size) {
  if (size == 0) return 0;
  buffer[0] = '\0';
  const QByteArray bytes = pathBytes(systemFolder());
  if (bytes.isEmpty() || bytes.size() + 1 > qsizetype(size)) return 0;
  std::memcpy(buffer, bytes.constData(), bytes.size());
  buffer[bytes.size()] = '\0';
  return unsigned(bytes.size());
}

}  // namespace platform
