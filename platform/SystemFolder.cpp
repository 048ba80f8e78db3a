// SPDX-License-Identifier: MIT
#include "SystemFolder.h"

#include "App.h"
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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

// The file beside the installer link that names the target the suite last gave the link: only a
// link that still points there is the suite's own to change.
QString linkRecordOf(const QString& link) {
  const qsizetype slash = link.lastIndexOf(u'/');
  return link.left(slash + 1) + u'.' + link.mid(slash + 1) + QStringLiteral(".link");
}

// Points `link` at `target`, unless it already does. A link the suite made that points elsewhere
// (the suite was installed anew under another prefix) is replaced in one step; anything else at
// `link`, a file or a symbolic link the user put there, is the user's and left alone.
void linkInstaller(const QString& target, const QString& link) {
  const QByteArray linkBytes = pathBytes(link);
  const QByteArray targetBytes = pathBytes(target);
  const QString record = linkRecordOf(link);
  char current[PATH_MAX];
  const ssize_t length = ::readlink(linkBytes.constData(), current, sizeof current);
  const QByteArrayView currentTarget(current, std::max<ssize_t>(length, 0));
  if (length >= 0 && currentTarget == targetBytes) {
    if (readWholeFile(record) != targetBytes) writeWholeFile(record, targetBytes);
    return;
  }
  if (length < 0 && errno != ENOENT) return;  // not a link: the user's own file
  if (length >= 0 && readWholeFile(record) != currentTarget.toByteArray()) return;  // the user's own link

  const QByteArray staged = linkBytes + ".new-" + QByteArray::number(qint64(::getpid()));
  ::unlink(staged.constData());
  if (::symlink(targetBytes.constData(), staged.constData()) != 0) return;
  if (::rename(staged.constData(), linkBytes.constData()) != 0) {
    ::unlink(staged.constData());
    return;
  }
  writeWholeFile(record, targetBytes);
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
