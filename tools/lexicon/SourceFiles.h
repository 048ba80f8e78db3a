#pragma once
// Reading the source files and writing the lexicon files of the tool.
#include <QByteArray>
#include <QString>

namespace lxdtool {

// The whole file as UTF-8 text; false (with `error` set) when it cannot be read.
bool readUtf8File(const QString& path, QString& text, QString& error);

// Writes the file in one step: it appears complete or not at all.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace lxdtool
