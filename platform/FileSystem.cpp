#include "FileSystem.h"

#include <QDir>
#include <QFile>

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

bool writeWholeFile(const QString& path, const QByteArray& bytes) {
  QFile file(nativePath(path));
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
  if (entryExists(path)) {
    const QString native = nativePath(path);
    QFile::setPermissions(native, QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::remove(native)) return false;
  }
  return writeWholeFile(path, bytes);
}

}  // namespace platform
