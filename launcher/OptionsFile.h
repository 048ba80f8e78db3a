// SPDX-License-Identifier: MIT
#pragma once
// Reading Options.ini, the launcher's only configuration, which lies beside the launcher.
#include <QString>

namespace Oskent {

// The default of every key that must be present: a value equal to it, in any case, is missing.
inline const QString kNullValue = QStringLiteral("<Null>");

// The launcher folder joined with "Options.ini", built afresh for each read.
QString optionsFilePath();

// The trimmed value of `key` in `section` of Options.ini, or `defaultValue` when it is absent.
QString readOption(const QString& section, const QString& key, const QString& defaultValue);

// True when `value` is "<Null>" in any mix of capitals and small letters.
bool isMissing(const QString& value);

}  // namespace Oskent
