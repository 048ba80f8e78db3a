// SPDX-License-Identifier: MIT
#pragma once
// How the user's own files (history, word list) are written: UTF-8 text whose first line names
// the kind of file and its version, then one record a line, its fields separated by tabs. A tab,
// line break or backslash inside a field is written as \t, \n, \r or \\, so any text survives.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrel::history {

QByteArray writeRecords(const QString& signature, const QList<QStringList>& records);

// The records of `bytes`; nothing when the file is not one of ours: another first line, text
// that is not UTF-8, an unknown escape, or a record without exactly `fieldCount` fields.
std::optional<QList<QStringList>> readRecords(const QByteArray& bytes, const QString& signature, int fieldCount);

}  // namespace Tavrel::history
