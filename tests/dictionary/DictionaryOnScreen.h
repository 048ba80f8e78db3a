// SPDX-License-Identifier: MIT
#pragma once
// The real dictionary started from a test's program folder on a private X screen: the program and
// its font aliases copied beside the data files, its per-user files in a private runtime folder.
#include "DataFilesFixture.h"
#include "support/XSession.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <memory>
#include <sys/stat.h>

namespace suite::test {

inline std::unique_ptr<Program> startDictionary(const QString& exe, const DataFilesFolder& folder, const TempDir& runtime,
                                                const VirtualScreen& screen) {
  QFile::copy(exe, folder.file("Tavrel"));
  QFile::copy(QFileInfo(exe).dir().filePath("fonts.conf"), folder.file("fonts.conf"));
  ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.insert("DISPLAY", screen.display());
  env.insert("QT_QPA_PLATFORM", "xcb");
  return std::make_unique<Program>(folder.file("Tavrel"), env);
}

}  // namespace suite::test
