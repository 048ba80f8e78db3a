#pragma once
// The character files: "Base1.lxd" (one line a character with its five fields) and "Base5.lxd"
// (an explanation record per character).
#include "Cedict.h"
#include "CodePageText.h"
#include "RadicalTable.h"
#include "Unihan.h"

#include <QByteArray>
#include <QStringList>

namespace lxdtool {

// The Unihan fields that the character files read.
QSet<QString> characterUnihanFields();

struct CharacterSources {
  UnihanTable unihan;
  QHash<QString, QString> wubiCodes;
  QHash<QString, Radical> radicals;          // from cnchar-radical
  QHash<QString, QString> radicalIdeographs; // from CJKRadicals.txt, by radical number
  QList<CedictEntry> cedict;
};

// The characters of the lexicon: GB2312 and the General Standard list, those that encode in
// the code page, in code point order.
QStringList lexiconCharacters(const UnihanTable& unihan);

// The five fields of a character: total strokes, the radical's strokes, the radical, the Wubi
// code and the pinyin readings (joined by ","). A field that is not known is empty.
QStringList characterFields(const QString& character, const CharacterSources& sources);

// The readings of a character, the usual one first, each once.
QStringList characterReadings(const QString& character, const UnihanTable& unihan);

struct CharacterFiles {
  QByteArray lines;        // Base1.lxd
  QByteArray explanations; // Base5.lxd
  int lineCount = 0;
  int incompleteCount = 0; // characters left out of Base1 for want of a field
  int explanationCount = 0;
};

CharacterFiles buildCharacterFiles(const CharacterSources& sources, TranscriptionStats& stats);

}  // namespace lxdtool
