// SPDX-License-Identifier: MIT
#pragma once
// The word list as files for other programs.
#include "dictionary/history/FoundWord.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <optional>

namespace Tavrel::history {

using TagOf = std::function<std::optional<QString>(const QString& word)>;

// A text file that Anki imports as notes of the type "Basic": UTF-8 without a byte-order mark,
// header lines naming the tab separator, HTML fields and the tags column, then one note a line:
// the word; the reading and the meaning on two lines; the word's tag when `tagOf` knows one. The
// texts are HTML-escaped and their tabs and line breaks written as blanks and <br>, so no field
// needs quoting.
QByteArray ankiNotes(const QList<FoundWord>& entries, const TagOf& tagOf);

// Comma-separated values (RFC 4180): a heading row, then word, reading and meaning, lines ended
// by CR LF, a field in double quotes (its quotes doubled) when it holds a comma, a quote or a line
// break. UTF-8 with a byte-order mark: spreadsheets on Chinese systems otherwise read the file in
// the local code page and garble every word.
QByteArray csvTable(const QList<FoundWord>& entries);

}  // namespace Tavrel::history
