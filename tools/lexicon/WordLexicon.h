// SPDX-License-Identifier: MIT
#pragma once
// The word files: "Base2.lxd" (word records: explanation and pinyin) and "Base4.lxd" (the INI
// file of English renderings), both from the CC-CEDICT headwords.
#include "Cedict.h"
#include "CodePageText.h"

#include <QByteArray>

namespace lxdtool {

// The pinyin of a headword: its readings joined by " / ".
QString headwordPinyin(const Headword& headword);

// The explanation of a word record: the glosses joined by "; ", each reading's glosses led by
// the reading in brackets when the headword has more than one.
QString headwordExplanation(const Headword& headword);

// A gloss without its leading "(bound form) " note, which a rendering gives up first for room.
QString withoutFormNote(const QString& gloss);

// The rendering of the INI file: one line per reading, "[reading] gloss; gloss", lines joined
// by "|", as HTML (the value goes into a page): special characters escaped, characters that the
// code page lacks as character references. When the value would pass what the INI reader
// returns, the "(bound form)" notes go first; then every reading gives up the glosses beyond its
// first two, the one with the most first (on a tie the longer); then the longest line's longest
// gloss loses its last words (marked "…"); only when no gloss has more than a word does the longest
// line give up a gloss (the first line, the usual reading, keeps twice the room). Never a reading.
QString headwordRendering(const Headword& headword, TranscriptionStats* stats = nullptr);

struct WordFiles {
  QByteArray records;     // Base2.lxd
  QByteArray dictionary;  // Base4.lxd
  int recordCount = 0;
  int traditionalRecords = 0;  // of them, of traditional forms that differ
  int idiomCount = 0;
  int keyCount = 0;
  int skipped = 0;        // headwords that do not encode or do not fit a key
};

// Every headword, simplified or traditional, gets a record and a key of its own, so that either
// form finds its senses.
WordFiles buildWordFiles(const QList<Headword>& headwords, TranscriptionStats& stats);

}  // namespace lxdtool
