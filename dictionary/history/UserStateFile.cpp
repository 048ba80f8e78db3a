// SPDX-License-Identifier: MIT
#include "dictionary/history/UserStateFile.h"

#include "platform/FileSystem.h"

#include <QDateTime>

namespace Tavrel::history {
namespace {

// A free name beside `path` for a file set aside now.
QString setAsideName(const QString& path) {
  // The stamp has a resolution of one second, so two files set aside within the same second would
  // get the same name; the loop below adds a counter for that case.
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = path + QStringLiteral(".damaged-") + stamp;
  // Tries "<path>.damaged-<stamp>-2", then "-3" and so on, until platform::entryExists finds no
  // entry with that name.
  for (int n = 2; platform::entryExists(name); ++n)
    name = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
  return name;
}

}  // namespace

QString userStateFolder() {
  const QString home = platform::userDataHome();
  return home.isEmpty() ? QString() : home + QStringLiteral("/tavrel-suite");
}

UserStateFile::UserStateFile(QString fileName) : fileName_(std::move(fileName)) {}

QString UserStateFile::path() const {
  const QString folder = userStateFolder();
  return folder.isEmpty() ? QString() : folder + u'/' + fileName_;
}

UserStateFile::Loaded UserStateFile::load(const std::function<bool(const QByteArray&)>& understood) {
  Loaded loaded;
  const QString file = path();
  // With no home folder or no file yet, the result is empty bytes, an empty setAsideAs and kept
  // still true: the first run of a new user.
  if (file.isEmpty() || !platform::entryExists(file)) return loaded;
  const std::optional<QByteArray> bytes = platform::readWholeFile(file);
  // A failed read (no value) and bytes that `understood` rejects are handled the same way: both
  // lead to the file being set aside.
  if (bytes && understood(*bytes)) {
    loaded.bytes = *bytes;
    return loaded;
  }
  const QString aside = setAsideName(file);
  // If the rename fails, mayWrite_ is cleared for good. Every later save() on this object then
  // refuses, so the file that could not be understood is never written over.
  if (platform::renameEntry(file, aside)) {
    loaded.setAsideAs = aside;
  } else {
    loaded.kept = false;
    mayWrite_ = false;
  }
  return loaded;
}

bool UserStateFile::save(const QByteArray& bytes, QString* error) const {
  const QString file = path();
  if (!mayWrite_ || file.isEmpty()) {
    if (error) *error = file.isEmpty() ? QStringLiteral("no home folder") : file + QStringLiteral(" cannot be moved away");
    return false;
  }
  // The folder is created before each write because the user's data folder may not exist yet at
  // the first save.
  platform::makeFolders(userStateFolder());
  return platform::writeWholeFile(file, bytes, error);
}

}  // namespace Tavrel::history
