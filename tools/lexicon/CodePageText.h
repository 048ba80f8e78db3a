#pragma once
// Text on its way into the lexicon files: what encodes in code page 936, readable stand-ins for
// what does not, and cutting a text to a field's size in bytes on character boundaries.
#include <QString>

namespace lxdtool {

// True when the whole text survives the trip to code page 936 and back unchanged.
bool encodesInCodePage(QStringView text);

// Counts of what transcribe() had to change, for the tool's report.
struct TranscriptionStats {
  qint64 substituted = 0;  // characters replaced by a look-alike or a base letter
  qint64 unknown = 0;      // characters written as "[U+XXXX]"
};

// The text with every character that does not encode replaced by a readable equivalent: IPA
// symbols by look-alikes or ASCII spellings, accented letters by the nearest form that encodes,
// anything else by its code point as "[U+XXXX]". Nothing turns into "?".
QString transcribe(QStringView text, TranscriptionStats* stats = nullptr);

// The code-page size of a text that encodes.
int codePageSize(QStringView text);

// The longest beginning of `text` (which encodes) whose code-page bytes fit into `bytes`; never
// splits a character. When a cut is needed and `breakAt` is not empty, the cut moves back to the
// last of those characters if that keeps at least half of the room.
QString fitToBytes(QStringView text, int bytes, QStringView breakAt = {});

}  // namespace lxdtool
