// SPDX-License-Identifier: MIT
#include "LexiconGoals.h"

#include "EnglishLexicon.h"
#include "EnglishPhonetic.h"
#include "LexiconCheck.h"
#include "Pinyin.h"
#include "ReplaceMatches.h"
#include "dictionary/LexiconLayout.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace lxdtool {
namespace {

using Tavrel::lexicon::EnglishRecord;
using Tavrel::lexicon::WordRecord;

// Bound on the kTGH index for the first level of the current standard.
constexpr int kFirstLevelCharacters = 3500;
// A goal's report shows at most this many of the entries that miss it.
constexpr qsizetype kExamples = 8;

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString& path) { return platform::readWholeFile(path).value_or(QByteArray()); }

// Per record, the value of `value` keyed by the value of `key` (in lower case when `lowerKey`);
// the first record of a key counts, as in the program's scan.
QHash<QString, QString> recordPairs(const QString& path, int recordSize, Tavrel::lexicon::TextField key,
                                    Tavrel::lexicon::TextField value, bool lowerKey) {
  // A file that cannot be read gives no bytes, and so an empty table.
  const QByteArray bytes = readAll(path);
  QHash<QString, QString> pairs;
  // A trailing partial record is ignored.
  for (qsizetype at = 0; at + recordSize <= bytes.size(); at += recordSize) {
    const QByteArray record = bytes.mid(at, recordSize);
    // Only the key is trimmed (and lowered when asked), while the value is kept as stored.
    QString k = recordField(record, key.offset, key.size).trimmed();
    if (lowerKey) k = k.toLower();
    // The first record of a key wins, and later duplicates are ignored.
    if (!pairs.contains(k)) pairs.insert(k, recordField(record, value.offset, value.size));
  }
  return pairs;
}

// Only the tone-marked capitals of a, e and o are listed, as proper-noun syllables open with one
// of these vowels.
const QString kCapitalToneVowels = QStringLiteral("ĀÁǍÀĒÉĚÈŌÓǑÒ");

bool hasCapitalToneVowel(QStringView reading) {
  for (QChar c : reading)
    if (kCapitalToneVowels.contains(c)) return true;
  return false;
}

// The reading as a list cell shows it: capital tone-marked vowels in lower case.
QString withLowerToneVowels(QString reading) {
  // Only those capitals are lowered, and every other letter keeps its case.
  for (QChar& c : reading)
    if (kCapitalToneVowels.contains(c)) c = c.toLower();
  return reading;
}

}  // namespace

QString decodeHtmlReferences(QStringView text) {
  // Only these five named entities are decoded, and any other entity stays as text. The hex form
  // needs a lower-case "x".
  static const QRegularExpression reference(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|amp|lt|gt|quot|nbsp);"));
  return replaceMatches(text.toString(), reference, [](const QRegularExpressionMatch& m) {
    const QString name = m.captured(1);
    if (name.startsWith(u'#')) {
      const bool hex = name.startsWith(QStringLiteral("#x"));
      // Digits after "#x" are read in base 16 and after "#" in base 10: "&#x14C;" and "&#332;"
      // both give U+014C.
      const char32_t cp = name.sliced(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
      return QString::fromUcs4(&cp, 1);
    }
    static const QHash<QString, QString> entities = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"nbsp", QString(QChar(0xA0))}};
    return entities.value(name);
  });
}

QStringList renderingReadings(const QString& rendering) {
  // Takes either separator, so the same code reads the file's text and text as the program has
  // read it.
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\|"));
  QStringList readings;
  for (const QString& line : rendering.split(lineBreak)) {
    const QString decoded = decodeHtmlReferences(line).trimmed();
    const qsizetype close = decoded.indexOf(u']');
    // `close > 1` needs at least one character between the brackets, so "[]" gives no reading:
    // "[Wú] surname" gives "Wú".
    if (decoded.startsWith(u'[') && close > 1) readings << decoded.sliced(1, close - 1);
  }
  return readings;
}

QHash<QString, QString> dictionaryValues(const QString& path) {
  QHash<QString, QString> values;
  // The first line (the section header) is skipped, and keys are lowered to match look-ups by a
  // lowered word.
  const QStringList lines = platform::fromAnsi(readAll(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype eq = lines[i].indexOf(u'=');
    if (eq <= 0) continue;
    // The value is trimmed before its quotes are taken off, so quotes followed by spaces still
    // come off.
    values.insert(lines[i].first(eq).toLower(), unquotedIniValue(lines[i].sliced(eq + 1).trimmed()));
  }
  return values;
}

QHash<QString, QString> wordPinyins(const QString& path) {
  // Chinese keys keep their case, while English keys are lowered.
  return recordPairs(path, WordRecord::kSize, WordRecord::Word, WordRecord::Pinyin, false);
}

QHash<QString, QString> englishPhonetics(const QString& path) {
  return recordPairs(path, EnglishRecord::kSize, EnglishRecord::Word, EnglishRecord::Text2, true);
}

ReadingGoal checkUsualReadings(const UnihanTable& unihan, const QHash<QString, QString>& renderings) {
  ReadingGoal goal;
  const ReadingUse use(unihan);
  for (auto it = unihan.begin(); it != unihan.end(); ++it) {
    // The index is the part of the kTGH value after its first colon: "x:123" gives "123".
    const QString level = it->value(QStringLiteral("kTGH")).section(u':', 1, 1);
    if (level.isEmpty() || level.toInt() > kFirstLevelCharacters) continue;
    const char32_t cp = it.key();
    const QString character = QString::fromUcs4(&cp, 1);
    ++goal.characters;
    const QString usual = use.usual(character);
    QStringList readings = renderingReadings(renderings.value(character));
    // Readings are lowered so that a capitalized proper-noun reading still matches the usual
    // reading.
    for (QString& r : readings) r = r.toLower();
    // -1 counts as missing and above 0 as not first, and both give an example while the list has
    // room.
    const qsizetype at = readings.indexOf(usual);
    if (at < 0) ++goal.missing;
    else if (at > 0) ++goal.notFirst;
    if (at != 0 && goal.examples.size() < kExamples)
      goal.examples << QStringLiteral("%1 %2 [%3]").arg(character, usual, readings.join(u' '));
  }
  return goal;
}

ToneGoal checkProperNounTones(const QList<CedictEntry>& entries, const QHash<QString, QString>& renderings,
                              const QHash<QString, QString>& pinyins) {
  ToneGoal goal;
  for (const CedictEntry& e : entries) {
    const QString reading = pinyinWithToneMarks(e.pinyin);
    // Only readings with a capital tone-marked vowel, that is proper nouns, are measured.
    if (!hasCapitalToneVowel(reading)) continue;
    // The rendering keys were lowered by dictionaryValues, so the word is lowered here, while the
    // pinyin keys keep their case.
    const auto rendering = renderings.constFind(e.simplified.toLower());
    const auto pinyin = pinyins.constFind(e.simplified);
    if (rendering == renderings.constEnd() && pinyin == pinyins.constEnd()) continue;  // not in the files
    ++goal.readings;
    // A file that lacks the word does not count against it, but Base4 must show the reading
    // exactly, capital included.
    const bool inRendering = rendering == renderings.constEnd() || renderingReadings(*rendering).contains(reading);
    // Base2 passes when its pinyin contains the lower-cased reading anywhere, even within a longer
    // value.
    const bool inRecord = pinyin == pinyins.constEnd() || pinyin->contains(withLowerToneVowels(reading));
    if (inRendering && inRecord) continue;
    ++goal.lost;
    if (goal.examples.size() < kExamples) goal.examples << e.simplified + u' ' + reading;
  }
  return goal;
}

int countLookAlikes(const QHash<QString, QString>& phonetics, const QStringList& texts) {
  static const QString lookAlikes = QStringLiteral("∧ηδ∫зυεәє':");
  int count = 0;
  for (const QString& phonetic : phonetics)
    for (QChar c : decodeHtmlReferences(phonetic))
      if (lookAlikes.contains(c)) ++count;
  // Counts each "[U+…]" written with four to six upper-case hex digits.
  static const QRegularExpression codePoint(QStringLiteral("\\[U\\+[0-9A-F]{4,6}\\]"));
  for (const QString& text : texts) count += int(text.count(codePoint));
  return count;
}

FormGoal checkEnglishForms(const QList<EnglishEntry>& entries, const QHash<QString, QString>& phonetics) {
  FormGoal goal;
  for (const EnglishEntry& e : entries) {
    // Every form of an unusable headword is skipped along with it.
    if (!isUsableEnglishWord(e.word)) continue;
    for (const WordForm& f : e.forms) {
      if (!isUsableEnglishWord(f.form)) continue;
      ++goal.forms;
      // Base3 keys are lower case, so the form is lowered to find it.
      if (phonetics.contains(f.form.toLower())) continue;
      ++goal.missing;
      if (goal.examples.size() < kExamples) goal.examples << f.form;
    }
  }
  return goal;
}

// ---- English transcriptions

QHash<QString, QString> englishTranslations(const QString& path) {
  return recordPairs(path, EnglishRecord::kSize, EnglishRecord::Word, EnglishRecord::Text3, true);
}

TranscriptionGoal checkEnglishTranscriptions(const QHash<QString, QString>& phonetics) {
  TranscriptionGoal goal;
  // The mark is cut off before the emptiness test, so a transcription that is only the mark counts
  // as both generated and empty.
  const QString mark = QString::fromUtf16(kGeneratedMark);
  for (auto it = phonetics.begin(); it != phonetics.end(); ++it) {
    ++goal.records;
    QString ipa = decodeHtmlReferences(*it).trimmed();
    if (ipa.endsWith(mark)) {
      ++goal.generated;
      ipa.chop(mark.size());
    }
    // Empty and leftover notation exclude each other, and emptiness is tested first.
    if (ipa.isEmpty()) {
      ++goal.empty;
      if (goal.emptyExamples.size() < kExamples) goal.emptyExamples << it.key();
    } else if (sourceNotationLeft(ipa) > 0) {
      ++goal.sourceNotation;
      if (goal.notationExamples.size() < kExamples) goal.notationExamples << it.key() + u' ' + ipa;
    }
  }
  // Which examples were kept depends on the hash order, and sorting only orders those kept.
  goal.notationExamples.sort();
  goal.emptyExamples.sort();
  return goal;
}

SeveralWordsGoal checkFormsOfSeveralWords(const QList<EnglishEntry>& entries, const QHash<QString, QString>& translations) {
  QSet<QString> words;
  // Every headword is included here, usable or not, so a form that is itself a word is left out
  // below.
  for (const EnglishEntry& e : entries) words.insert(e.word.toLower());
  QHash<QString, QList<const EnglishEntry*>> owners;  // by the form in lower case
  for (const EnglishEntry& e : entries) {
    if (!isUsableEnglishWord(e.word)) continue;
    for (const WordForm& f : e.forms) {
      auto& list = owners[f.form.toLower()];
      // Keeps each entry once per form, even when two of its forms lower to the same text.
      if (!list.contains(&e)) list << &e;
    }
  }
  SeveralWordsGoal goal;
  QStringList forms = owners.keys();
  // Forms are walked in sorted order, so the examples come out the same on each run.
  forms.sort();
  for (const QString& form : forms) {
    const QList<const EnglishEntry*>& formOf = owners[form];
    // Measured: forms of at least two entries, which are no headword themselves and have a Base3
    // record.
    if (formOf.size() < 2 || words.contains(form) || !translations.contains(form)) continue;
    ++goal.forms;
    const QString text = decodeHtmlReferences(translations.value(form));
    const bool showsEach = std::all_of(formOf.begin(), formOf.end(), [&](const EnglishEntry* word) {
      // The first sense is the translation text up to its first backslash, cut to eight
      // characters.
      const QString firstSense = translationText(word->translation).section(u'\\', 0, 0).left(8);
      // Each owner must show as ": <word> 的" and with the start of its first sense: a form of
      // "leave" needs ": leave 的" in the text.
      return text.contains(QStringLiteral(": ") + word->word + QStringLiteral(" 的")) && text.contains(decodeHtmlReferences(firstSense));
    });
    if (showsEach) continue;
    ++goal.missing;
    if (goal.examples.size() < kExamples) goal.examples << form;
  }
  return goal;
}

}  // namespace lxdtool
