// SPDX-License-Identifier: MIT
#include "dictionary/mdlChecksum.h"

#include "common/mdlCommon.h"
#include "platform/App.h"

namespace Tavrel::mdlChecksum {

// Built once, at the first call. The backslash paths are relative to the program's folder and are
// joined to it by CombinePath.
const QStringList& DataFiles() {
  static const QStringList files = {
      QStringLiteral("Data\\Base1.lxd"),  QStringLiteral("Data\\Base2.lxd"),
      QStringLiteral("Data\\Base3.lxd"),  QStringLiteral("Data\\Base4.lxd"),
      QStringLiteral("Data\\Base5.lxd"),  QStringLiteral("HTML\\Index.htm"),
      QStringLiteral("HTML\\About.htm"),  QStringLiteral("HTML\\English.htm"),
      QStringLiteral("HTML\\CE.htm"),
  };
  return files;
}

bool CheckDataFiles() {
  const QString folder = platform::app::path();
  bool allPresent = true;
  // FileExists is called before "&& allPresent", so once a file is missing the short-circuit still
  // never skips the test of a later file.
  for (const QString& file : DataFiles()) {
    // No early exit: every file is tested.
    allPresent = mdlCommon::FileExists(mdlCommon::CombinePath(folder, file)) && allPresent;
  }
  return allPresent;
}

}  // namespace Tavrel::mdlChecksum
