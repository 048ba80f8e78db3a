// SPDX-License-Identifier: MIT
#pragma once
// A user's own settings: lines "key=value" in a file of the user's data folder
// ($XDG_DATA_HOME/tavrel-suite/<file>), read when first asked for and written whole through the
// suite's one way of replacing a file. A missing or unreadable file reads as no settings; lines
// that are not "key=value" are ignored and dropped at the next write.
#include <QMap>
#include <QString>

#include <optional>

namespace platform {

class UserSettings {
 public:
  // `fileName` inside the suite's folder of the user's data; `folderOverride` (tests) replaces
  // that folder.
  explicit UserSettings(QString fileName, QString folderOverride = {});

  std::optional<QString> value(const QString& key);
  // Stores the value and writes the file; false when it could not be written (the value is kept
  // for this run).
  bool setValue(const QString& key, const QString& value);
  QString path() const;

 private:
  void load();

  QString fileName_;
  QString folder_;
  bool loaded_ = false;
  QMap<QString, QString> values_;
};

}  // namespace platform
