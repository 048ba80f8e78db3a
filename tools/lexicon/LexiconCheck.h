// SPDX-License-Identifier: MIT
#pragma once
// Reading the lexicon files back the way the program reads them, to count their entries and
// find entries that the program could not use.
#include <QString>
#include <QStringList>

namespace lxdtool {

struct CheckResult {
  int entries = 0;
  QStringList problems;  // one line per entry the program could not use
};

// "Base1.lxd": every line must be a character, "=", and exactly five fields.
CheckResult checkCharacterLines(const QString& path);

// A record file: whole records; every text field's length between 1 and its decoded size
// (an empty text allowed where `optionalFields` says so), and no undecodable byte in a value.
CheckResult checkRecordFile(const QString& path, int recordSize, const QList<int>& fieldOffsets,
                            const QList<int>& fieldSizes, const QList<bool>& optionalFields);

// "Base4.lxd": the section, then "key=value" lines; every `sampleEvery`-th key (and the first
// and last) is read back through the program's INI reader and must give its value.
CheckResult checkDictionary(const QString& path, int sampleEvery);

// A value of the INI file as the program's reader gives it: a pair of quotes around it taken off.
QString unquotedIniValue(const QString& value);

// The value of a record field as the program reads it: the decoded field cut to its length.
QString recordField(const QByteArray& record, int offset, int size);

}  // namespace lxdtool
