// SPDX-License-Identifier: MIT
#pragma once
// Text on its way into the lexicon files: what encodes in code page 936, readable stand-ins for
// what does not, and cutting a text to a field's size in bytes on character boundaries.
#include <QString>

namespace lxdtool {

// True when the whole text survives the trip to code page 936 and back unchanged.
bool encodesInCodePage(QStringView text);

// Counts of what the conversions had to change, for the tool's report.
struct TranscriptionStats {
  qint64 references = 0;   // characters written as HTML character references
  qint64 lowerCased = 0;   // capital tone-marked vowels written in lower case in plain text
  qint64 toneDigits = 0;   // tone marks the code page lacks, written as a tone digit in plain text
  qint64 baseLetters = 0;  // other letters written without the mark the code page lacks
  qint64 omitted = 0;      // characters without any code-page form in plain text, left out
};

// A text for an HTML page: every character that does not encode is written as an HTML character
// reference ("&#x14C;"), so the page shows it exactly. The text must already be HTML (escaped).
QString htmlText(QStringView text, TranscriptionStats* stats = nullptr);

// A text shown as it stands (list cells, message boxes): a character that does not encode is
// written by the nearest form that does and says the same: a capital tone-marked vowel in lower
// case ("Ō" gives "ō"), a tone mark the code page lacks as a tone digit at the end of its
// syllable ("ế" gives "ê2", "ǹg" gives "ng4"),
// compatibility forms by their plain form ("²" gives "2"), other accented letters by their base
// letter ("ö" gives "o"). What has no such form is left out. Nothing turns into "?".
QString plainText(QStringView text, TranscriptionStats* stats = nullptr);

// The code-page size of a text that encodes.
int codePageSize(QStringView text);

// The longest beginning of `text` (which encodes) whose code-page bytes fit into `bytes`; never
// splits a character. When a cut is needed and `breakAt` is not empty, the cut moves back to the
// last of those characters if that keeps at least half of the room.
QString fitToBytes(QStringView text, int bytes, QStringView breakAt = {});

}  // namespace lxdtool
