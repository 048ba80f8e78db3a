#pragma once
// The English file "Base3.lxd": per word its Chinese translation, phonetic and English definition.
#include "CodePageText.h"
#include "Ecdict.h"

#include <QByteArray>

namespace lxdtool {

// A word that the file can hold and the result page can be named after: letters, digits,
// blanks inside, "'", "-" and "."; no path separators; it fits the word field.
bool isUsableEnglishWord(const QString& word);

// The text for "%3": the translation's lines joined by backslashes (its own backslashes become
// "/"), HTML special characters escaped.
QString translationText(const QString& translation);

struct EnglishFiles {
  QByteArray records;
  int recordCount = 0;
  int skipped = 0;
};

EnglishFiles buildEnglishFile(const QList<EnglishEntry>& entries, TranscriptionStats& stats);

}  // namespace lxdtool
