// SPDX-License-Identifier: MIT
#include "FileSystem.h"

#include "FileSystemIo.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString nativePath(const QString& path) {
  QString result = path;
  result.replace(u'\\', u'/');
  return result;
}

QByteArray pathBytes(const QString& path) { return QFile::encodeName(path); }

QString pathFromBytes(QByteArrayView bytes) { return QFile::decodeName(bytes.toByteArray()); }

QString userDataHome() {
  const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
  if (QDir::isAbsolutePath(configured)) return QDir::cleanPath(configured);
  QString home = qEnvironmentVariable("HOME");
  if (!QDir::isAbsolutePath(home)) {
    const passwd* account = ::getpwuid(::geteuid());
    home = account && account->pw_dir ? pathFromBytes(account->pw_dir) : QString();
  }
  if (!QDir::isAbsolutePath(home)) return {};
  return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

bool entryExists(const QString& path) {
  // A zero character would cut the path short when handed to the system.
  if (path.isEmpty() || path.contains(QChar(u'\0'))) return false;
  struct stat info {};
  return ::stat(pathBytes(nativePath(path)).constData(), &info) == 0;
}

std::optional<QByteArray> readWholeFile(const QString& path) {
  QFile file(nativePath(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool makeFolders(const QString& path) { return !path.isEmpty() && QDir().mkpath(nativePath(path)); }

bool renameEntry(const QString& from, const QString& to) {
  return ::rename(pathBytes(nativePath(from)).constData(), pathBytes(nativePath(to)).constData()) == 0;
}

namespace {

// The permissions of a file that replaces the one at `path`: that file's, writable by its owner,
// or for a new file those the user's umask leaves of read and write for all.
unsigned replacementMode(const QByteArray& path, bool& keepOld) {
  struct stat info {};
  keepOld = ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
  return keepOld ? (info.st_mode & 07777) | S_IWUSR : 0666;
}

}  // namespace

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  using namespace fileio;
  const auto failed = [&](const QString& what) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, what);
    return false;
  };
  if (path.isEmpty() || path.contains(QChar(u'\0'))) return failed(QStringLiteral("not a file name"));
  const QByteArray target = pathBytes(nativePath(path));
  const qsizetype slash = target.lastIndexOf('/');
  const QByteArray folder = slash < 0 ? QByteArray() : target.left(slash + 1);
  // The name is cut so that the temporary one stays within the file system's limit.
  const QByteArray temporary = folder + '.' + target.mid(slash + 1).left(200) + ".saving-" + randomHex(6);

  bool keepOld = false;
  const unsigned mode = replacementMode(target, keepOld);
  Fd out(createExclusive(temporary, mode));
  if (!out.valid()) return failed(describeErrno());
  const bool written = writeAll(out.get(), bytes.constData(), bytes.size()) &&
                       (!keepOld || ::fchmod(out.get(), mode_t(mode)) == 0) && ::fsync(out.get()) == 0 && out.close() &&
                       ::rename(temporary.constData(), target.constData()) == 0;
  if (written) return true;
  const QString reason = describeErrno();
  ::unlink(temporary.constData());
  return failed(reason);
}

}  // namespace platform
