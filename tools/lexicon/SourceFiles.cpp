// SPDX-License-Identifier: MIT
#include "SourceFiles.h"

#include <QFile>

namespace lxdtool {

// On failure `text` is left unchanged. Invalid UTF-8 is not reported; the decode just replaces the
// bad bytes.
bool readUtf8File(const QString& path, QString& text, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return false;
  }
  text = QString::fromUtf8(file.readAll());
  return true;
}

}  // namespace lxdtool
