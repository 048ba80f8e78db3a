// SPDX-License-Identifier: MIT
#pragma once
// An environment variable changed for the lifetime of an object: what it held when the object was
// made, or its absence, comes back when the object goes.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace suite::test {

class EnvironmentSetting {
 public:
  // Keeps what `name` holds now; the test may change it meanwhile.
  explicit EnvironmentSetting(const char* name) : name_(name), saved_(qgetenv(name)) {}
  // The same, and sets `name` to `path` in the file-name encoding.
  EnvironmentSetting(const char* name, const QString& path) : EnvironmentSetting(name) {
    qputenv(name, QFile::encodeName(path));
  }
  ~EnvironmentSetting() {
    if (saved_.isNull())
      qunsetenv(name_);
    else
      qputenv(name_, saved_);
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
};

}  // namespace suite::test
