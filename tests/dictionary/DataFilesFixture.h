// SPDX-License-Identifier: MIT
#pragma once
// A program folder holding the dictionary's nine data files (tiny placeholders).
#include "support/TempDir.h"

#include <QStringList>

namespace suite::test {

class DataFilesFolder {
 public:
  DataFilesFolder();

  QString path() const { return dir_.path(); }
  // The full path of one of the relative data-file paths ("Data\Base1.lxd").
  QString file(const QString& relative) const { return dir_.file(relative); }
  void remove(const QString& relative) const;
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
};

}  // namespace suite::test
