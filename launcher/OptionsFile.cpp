// SPDX-License-Identifier: MIT
#include "launcher/OptionsFile.h"

#include "common/mdlCommon.h"
#include "platform/App.h"

namespace Oskent {

// Goes through platform::app::path() on every call, so a folder given to setPath moves each later
// read.
QString optionsFilePath() { return mdlCommon::CombinePath(platform::app::path(), QStringLiteral("Options.ini")); }

QString readOption(const QString& section, const QString& key, const QString& defaultValue) {
  return mdlCommon::ReadIniValue(section, key, defaultValue, optionsFilePath());
}

// Both sides are upper-cased, so a stored "<null>" or "<NULL>" counts as missing just as the
// default does.
bool isMissing(const QString& value) { return value.toUpper() == kNullValue.toUpper(); }

}  // namespace Oskent
