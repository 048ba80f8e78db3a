// SPDX-License-Identifier: MIT
#pragma once
// The general routines shared by both programs: paths, file tests, INI values, placeholder texts,
// whole text files, the temporary folder, and splitting a text into fields.
#include <QString>
#include <QStringList>

namespace mdlCommon {

// An ordered list of texts. The routines' callers number fields from 1: field n is at(n - 1).
using FieldList = QStringList;

// The folder and the name joined with one backslash; no second one when the folder already
// ends with a path separator. Nothing else is normalised.
QString CombinePath(const QString& folder, const QString& name);

// True when a file or folder exists at path.
bool FileExists(const QString& path);

// The value of key in section of an INI file, or the default when the file, section or key is
// missing; at most 254 bytes of the code page, with leading and trailing spaces removed.
QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& iniFile);

// Replaces, pair by pair, every occurrence of pairs[2k] by pairs[2k + 1]. A value inserted for an
// earlier pair is subject to the later pairs; an empty placeholder changes nothing, and a last
// placeholder without a value is ignored.
QString FillPlaceholders(const QString& text, const QStringList& pairs);

// The whole file with every line followed by CR LF; lines end at CR or CR LF. Yields to the
// event loop after every line. A file that cannot be opened gives an empty text.
QString ReadTextFile(const QString& path);

// The private temporary-files folder, ending with a path separator; empty when there is none.
QString GetTempFolder();

// The separator-delimited fields of text: spaces at both ends are removed; what then begins with
// ";" is a comment and has no fields; separators at both ends are dropped and the rest splits at
// every separator, empty fields included. Does not yield.
FieldList FieldsOf(const QString& text, QChar separator);

// Appends the fields of text, as FieldsOf splits them, to list. Yields to the event loop after
// every field.
void SplitFields(const QString& text, FieldList& list, QChar separator);

// Empties list from the last item down, yielding to the event loop after each removal.
void ClearList(FieldList& list);

// Removes leading and trailing spaces only (never tabs or line breaks).
QString TrimSpaces(const QString& text);

}  // namespace mdlCommon
