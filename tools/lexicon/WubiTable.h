// SPDX-License-Identifier: MIT
#pragma once
// Wubi 86 codes from the Rime table "wubi86.dict.yaml".
#include <QHash>
#include <QString>

namespace lxdtool {

// Per single character, its full code: the longest code of the table that does not start with
// "z" (the table's wildcard key); the first one when several are equally long.
QHash<QString, QString> readWubiCodes(QStringView yamlText);

}  // namespace lxdtool
