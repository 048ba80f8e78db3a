// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QStringList>

namespace Tavrel::mdlChecksum {

// The nine data files of the dictionary, relative to its folder, in the order they are tested.
const QStringList& DataFiles();

// True when all nine data files exist (a folder in a file's place counts). Tests every one of
// them, always, and shows nothing: each caller shows its own message.
bool CheckDataFiles();

}  // namespace Tavrel::mdlChecksum
