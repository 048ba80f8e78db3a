// SPDX-License-Identifier: MIT
#pragma once
// The radical of a character and the radical's own stroke count, from the npm package
// "cnchar-radical" (simplified radical forms), with the Unicode radical list as fallback.
#include <QHash>
#include <QString>

namespace lxdtool {

struct Radical {
  QString form;
  int strokes = 0;
};

// Per character, its radical, from the radical table of the package's script: a JSON object
// whose keys are radicals and whose values read "<strokes>:<character><structure letter>...".
QHash<QString, Radical> readCncharRadicals(QStringView script);

// Per radical number of "CJKRadicals.txt" ("87", "120'"), the unified ideograph of the radical.
QHash<QString, QString> readCjkRadicals(QStringView text);

// The radical number of a kRSUnicode value ("87.6" gives "87", "120'.3" gives "120'").
QString radicalNumberOf(QStringView rsUnicode);

}  // namespace lxdtool
