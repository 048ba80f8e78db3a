// SPDX-License-Identifier: MIT
#include "UserSettings.h"

#include "CodePage.h"
#include "FileSystem.h"

#include <QDir>

namespace platform {

UserSettings::UserSettings(QString fileName, QString folderOverride)
    : fileName_(std::move(fileName)), folder_(std::move(folderOverride)) {
  // With no override and no data folder, path() is empty. load then reads nothing and setValue
  // returns false.
  if (folder_.isEmpty() && !userDataHome().isEmpty()) folder_ = userDataHome() + QStringLiteral("/tavrel-suite");
}

QString UserSettings::path() const { return folder_.isEmpty() ? QString() : folder_ + u'/' + fileName_; }

void UserSettings::load() {
  // This is set before reading, so a missing file is not read again on each call.
  loaded_ = true;
  if (path().isEmpty()) return;
  const auto bytes = readWholeFile(path());
  if (!bytes) return;
  for (const QString& line : fromAnsi(*bytes).split(u'\n')) {
    const qsizetype equals = line.indexOf(u'=');
    // The line is split at its first '=', so "a=b=c" gives key "a" and value "b=c". A line with no
    // '=' or an empty key is skipped. A later duplicate key wins. Trimming also drops a trailing
    // '\r'.
    if (equals > 0) values_.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
  }
}

std::optional<QString> UserSettings::value(const QString& key) {
  if (!loaded_) load();
  const auto found = values_.constFind(key);
  if (found == values_.constEnd()) return std::nullopt;
  return *found;
}

bool UserSettings::setValue(const QString& key, const QString& value) {
  if (!loaded_) load();
  // The value is stored before the write, so it is kept even when the write fails. The map is
  // written whole and in key order.
  values_.insert(key, value);
  if (path().isEmpty() || !QDir().mkpath(folder_)) return false;
  QString text;
  for (auto it = values_.constBegin(); it != values_.constEnd(); ++it) text += it.key() + u'=' + it.value() + u'\n';
  return writeWholeFile(path(), toAnsi(text));
}

}  // namespace platform
