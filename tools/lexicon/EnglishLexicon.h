#pragma once
// The English file "Base3.lxd": per word its Chinese translation, phonetic and English
// definition, and per inflected form a record that points to its word.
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

// The phonetic in true IPA: the source's look-alikes (Cyrillic "ә" and "є", Greek "ε") and its
// ASCII marks ("'" for stress, "," for secondary stress, ":" for length) as the IPA symbols.
QString ipaPhonetic(QStringView phonetic);

// The note that points a form to its word, in the learner's terms: "went: go 的过去式",
// "loved: love 的过去式和过去分词".
QString formNote(const QString& form, const QString& word, const QList<char>& kinds);

// The forms of the usable words that are not words of the list themselves, once each.
QStringList formsWithoutEntry(const QList<EnglishEntry>& entries);

struct EnglishFiles {
  QByteArray records;
  int recordCount = 0;
  int skipped = 0;
  int formRecords = 0;    // records of forms that point to their word
  int notedWords = 0;     // words of their own that are also a form of another word, noted so
  int unusableForms = 0;  // forms that cannot be a record's word
};

// `formPhonetics` holds the phonetics of forms that are not words of the list (formsWithoutEntry).
EnglishFiles buildEnglishFile(const QList<EnglishEntry>& entries, const QHash<QString, QString>& formPhonetics,
                              TranscriptionStats& stats);

}  // namespace lxdtool
