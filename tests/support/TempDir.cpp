// SPDX-License-Identifier: MIT
#include "TempDir.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace suite::test {

// QTemporaryDir replaces the XXXXXX tail with random characters, so each TempDir gets a new folder
// under the system temp path.
TempDir::TempDir() : dir_(QDir::tempPath() + QStringLiteral("/suite-test-XXXXXX")) {}

QString TempDir::file(const QString& relative) const {
  // relative is copied before its backslashes become slashes, leaving the caller's string
  // untouched; "a\b.txt" gives "<folder>/a/b.txt".
  return dir_.path() + u'/' + QString(relative).replace(u'\\', u'/');
}

QString TempDir::write(const QString& relative, const QByteArray& bytes) const {
  const QString full = file(relative);
  QDir().mkpath(QFileInfo(full).path());
  QFile out(full);
  // A failed open or a short write returns an empty string instead of the path.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return {};
  return full;
}

QString TempDir::mkdir(const QString& relative) const {
  const QString full = file(relative);
  QDir().mkpath(full);
  return full;
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  // An unreadable file gives the marker, not empty bytes, so it never compares equal to an
  // expected empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entriesBelow(const QString& folder, QDir::Filters filters) {
  QStringList entries;
  QDirIterator it(folder, filters | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
  entries.sort();
  return entries;
}

}  // namespace suite::test
