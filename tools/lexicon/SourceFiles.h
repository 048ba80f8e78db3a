// SPDX-License-Identifier: MIT
#pragma once
// Reading the source files of the tool (it writes its files with platform::writeWholeFile).
#include <QByteArray>
#include <QString>

namespace lxdtool {

// The whole file as UTF-8 text; false (with `error` set) when it cannot be read.
bool readUtf8File(const QString& path, QString& text, QString& error);

}  // namespace lxdtool
