// SPDX-License-Identifier: MIT
#pragma once
// Filling the fields of the dictionary's fixed-size records and the values of its INI file.
#include "dictionary/LexiconLayout.h"

#include <QByteArray>
#include <QString>

namespace lxdtool {

// A zero-filled record of `size` bytes.
QByteArray emptyRecord(int size);

// Writes a 32-bit little-endian signed number at `offset`.
void putInt32(QByteArray& record, int offset, qint32 value);

// Writes `text` (which encodes in the code page) into the field, cut on a character boundary
// to the field's size (preferring a break after one of `breakAt`), and its length in characters
// into the length field behind it. Returns the characters written.
int putText(QByteArray& record, const Tavrel::lexicon::TextField& field, QStringView text,
            QStringView breakAt = {});

// The CharCode of a character that encodes in the code page.
qint32 charCodeOf(QChar character);

// The most bytes of a value that the program's INI reader returns.
inline constexpr int kIniValueBytes = 254;

// A key that the INI reader finds as it stands: not empty, one line, no "=", not starting with
// "[" or ";" and without blanks at its ends.
bool isUsableIniKey(QStringView key);

// A value line for the INI file: line breaks become "|", blanks at the ends go, the text is cut
// to what the reader returns (preferring a break after "|" or ";"), and a value that starts and
// ends with the same quote gets a further pair, which the reader takes off again.
QString iniValue(QStringView text);

// "&", "<" and ">" written as HTML entities, for texts that the program puts into its pages.
QString escapeHtml(QStringView text);

}  // namespace lxdtool
