// SPDX-License-Identifier: MIT
#include "dictionary/suggest/LexiconIndexes.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LexiconFormat.h"
#include "dictionary/LexiconLayout.h"
#include "dictionary/RecordFile.h"
#include "dictionary/suggest/Commonness.h"
#include "platform/Background.h"
#include "platform/CodePage.h"
#include "platform/MappedFile.h"
#include "platform/ProfileScan.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>


namespace Tavrel::suggest {
namespace {

using namespace Tavrel::lexicon;

// Glosses are cut to this many characters; the page shows the whole entry once chosen.
constexpr qsizetype kGlossLength = 32;

// The first characters of a text field's value, decoding only the bytes they can take.
QString fieldBeginning(const char* record, TextField field, qsizetype characters) {
  const std::int32_t length = readInt32(record + field.lengthOffset());
  if (length <= 0) return {};
  const qsizetype bytes = std::min<qsizetype>(field.size, 2 * characters);
  return platform::fromAnsi(fieldBytes(record, field).first(bytes)).left(std::min<qsizetype>(length, characters));
}

// The first bytes of a text field as Latin letters: enough to tell an English explanation's first
// words without decoding the field.
QString asciiBeginning(const char* record, TextField field) {
  constexpr qsizetype kBytes = 40;
  return QString::fromLatin1(fieldBytes(record, field).first(std::min<qsizetype>(kBytes, field.size)));
}

// Text as the result pages hold it, with character references, made plain.
QString plainText(QString html) {
  static const QRegularExpression reference(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|amp|lt|gt|quot|apos|nbsp);"));
  if (!html.contains(u'&')) return html;
  QString plain;
  qsizetype from = 0;
  for (auto it = reference.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    plain += QStringView(html).sliced(from, m.capturedStart() - from);
    const QString name = m.captured(1);
    if (name.startsWith(u'#')) {
      bool ok = false;
      const uint code = name.startsWith(QStringLiteral("#x")) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
      if (ok && code > 0 && code <= 0x10FFFF) plain += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    } else {
      static const QHash<QString, QString> named = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
      plain += named.value(name);
    }
    from = m.capturedEnd();
  }
  plain += QStringView(html).sliced(from);
  return plain;
}

// The first gloss of an explanation ("[háng] row; line" gives "row"), cut to kGlossLength.
QString shortGloss(QStringView explanation) {
  QStringView text = explanation.trimmed();
  if (text.startsWith(u'[')) {
    const qsizetype close = text.indexOf(u']');
    if (close > 0) text = text.sliced(close + 1).trimmed();
  }
  for (QChar end : {u';', u'\uFF1B', u'\\'}) {
    const qsizetype at = text.indexOf(end);
    if (at >= 0) text = text.first(at).trimmed();
  }
  if (text.size() <= kGlossLength) return text.toString();
  return text.first(kGlossLength - 1).toString() + u'\u2026';
}

// Written readings separated by "/" or ",": each becomes a reading of its own.
std::vector<std::vector<Syllable>> readingsOf(QStringView written, bool eachSyllableAlone) {
  std::vector<std::vector<Syllable>> readings;
  for (QStringView part : written.tokenize(u'/')) {
    std::vector<Syllable> syllables = syllablesOf(part);
    if (syllables.empty()) continue;
    if (eachSyllableAlone) {
      for (Syllable& s : syllables) readings.push_back({std::move(s)});
    } else {
      readings.push_back(std::move(syllables));
    }
  }
  return readings;
}

bool beginsWithCapital(QStringView reading) {
  const QStringView text = reading.trimmed();
  return !text.isEmpty() && text.front().isUpper();
}

// Whether the worker building the indexes has been asked to stop; checked once per entry.
using Stop = std::stop_token;

// The records of a file, one by one, each with its number; stops early when asked to.
template <typename Visit>
void forEachRecord(const QString& path, int recordSize, const Stop& stop, Visit&& visit) {
  RecordReader reader(path, recordSize);
  for (std::uint32_t record = 0; const char* bytes = reader.next(); ++record) {
    if (stop.stop_requested()) return;
    visit(bytes, record);
  }
}

// A 64-bit fingerprint of a text, so that "seen before" needs no copy of the text.
std::size_t fingerprint(QStringView text) { return qHash(text, std::size_t(0x5EED)); }
std::size_t fingerprint(QByteArrayView bytes) { return qHash(bytes, std::size_t(0x5EED)); }

// Adds `value` to `set`; false when it was there already.
bool insertNew(QSet<std::size_t>& set, std::size_t value) {
  const qsizetype before = set.size();
  set.insert(value);
  return set.size() != before;
}

// How many entries a record file holds at most.
std::size_t recordCount(const QString& path, int recordSize) {
  return std::size_t(platform::MappedFile(path).bytes().size() / recordSize);
}

// "Base2.lxd": the parts of every word, for ranking words and characters by the words that
// contain them.
void countWordParts(const QString& path, const Stop& stop, ContainingWords& containing) {
  QSet<std::size_t> seen;
  forEachRecord(path, WordRecord::kSize, stop, [&](const char* bytes, std::uint32_t) {
    const QString word = trimmedWord(fieldValue(bytes, WordRecord::Word));
    if (!word.isEmpty() && insertNew(seen, fingerprint(word))) containing.add(word);
  });
  containing.finish();
}

// "Base2.lxd": the first record of each word, as the look-up finds it.
void indexWords(const QString& path, const Stop& stop, const ContainingWords& containing, CharacterLevels& levels,
                const WordFrequency& frequency, SuggestionIndex& index) {
  QSet<std::size_t> seen;
  index.reserve(recordCount(path, WordRecord::kSize));
  forEachRecord(path, WordRecord::kSize, stop, [&](const char* bytes, std::uint32_t record) {
    const QString word = trimmedWord(fieldValue(bytes, WordRecord::Word));
    if (word.isEmpty() || !insertNew(seen, fingerprint(word))) return;
    const QString pinyin = fieldValue(bytes, WordRecord::Pinyin).trimmed();
    const QByteArrayView explanation = fieldBytes(bytes, WordRecord::Explanation);
    IndexEntry entry;
    entry.key = word;
    entry.readings = readingsOf(pinyin, false);
    entry.commonness = wordCommonness({containing.count(word), levels.ofWord(word), beginsWithCapital(pinyin),
                                       isReferral(asciiBeginning(bytes, WordRecord::Explanation))},
                                      frequency.weightOf(word));
    entry.where = record;
    entry.onlyInFull = isExplicit(explanation);
    index.add(entry);
  });
  index.finish();
}

// "Base1.lxd": every character's first line that the look-up can use. Characters come first by
// their level, then by having an explanation in "Base5.lxd", then by how many words use them.
void indexCharacters(const QString& path, const Stop& stop, const QSet<std::int32_t>& explained,
                     const ContainingWords& containing, SuggestionIndex& index) {
  constexpr int kPerLevel = 1 << 24;
  constexpr int kExplained = 1 << 20;
  std::vector<bool> seen(0x10000);
  const platform::MappedFile file(path);
  forEachLine(file.bytes(), [&](QByteArrayView line, qsizetype at) {
    if (stop.stop_requested()) return true;
    const auto character = lineCharacter(line);
    if (!character || seen[character->front().unicode()]) return false;
    const auto fields = characterEntry(line);
    if (!fields) return false;
    seen[character->front().unicode()] = true;
    const qsizetype bytes = line.indexOf(kCharacterSeparator);
    const std::int32_t code = CharCodeOf(static_cast<unsigned char>(line[0]), int(bytes),
                                         bytes == 2 ? static_cast<unsigned char>(line[1]) : 0);
    IndexEntry entry;
    entry.key = *character;
    entry.readings = readingsOf(fields->fields.back(), true);
    entry.commonness = int(characterLevel(line.first(bytes))) * kPerLevel + (explained.contains(code) ? kExplained : 0) +
                       std::min(containing.count(*character), kExplained - 1);
    entry.where = std::uint32_t(at);
    index.add(entry);
    return false;
  });
  index.finish();
}

// The character codes of the explanation records.
QSet<std::int32_t> readExplainedCodes(const QString& path, const Stop& stop) {
  QSet<std::int32_t> codes;
  forEachRecord(path, ExplanationRecord::kSize, stop, [&](const char* record, std::uint32_t) {
    codes.insert(readInt32(record + ExplanationRecord::kCharCodeOffset));
  });
  return codes;
}

// The readings of a rendering ("[diàn nǎo] computer|[...] ..."), each the text in brackets that
// begins a line.
QStringList renderingReadings(QStringView rendering) {
  QStringList readings;
  for (QStringView part : rendering.tokenize(QLatin1Char(kDictionaryLineBreak))) {
    part = part.trimmed();
    const qsizetype close = part.indexOf(u']');
    if (part.startsWith(u'[') && close > 0) readings << plainText(part.sliced(1, close - 1).toString());
  }
  return readings;
}

// "Base4.lxd": the keys of its "Dictionary" section as the look-up reads them (the first of keys
// that match), each with the readings of its rendering. An entry's place is that of its value.
void indexDictionary(const QString& path, const Stop& stop, const ContainingWords& containing, CharacterLevels& levels,
                     const WordFrequency& frequency, SuggestionIndex& index) {
  const platform::MappedFile file(path);
  const QByteArrayView bytes = file.bytes();
  QSet<std::size_t> seen;
  platform::forEachProfileEntry(bytes, kDictionarySection, [&](QByteArrayView key, QByteArrayView value, qsizetype) {
    if (stop.stop_requested() || !insertNew(seen, fingerprint(QByteArrayView(platform::foldedProfileName(key))))) return;
    const QString rendering = platform::fromAnsi(value);
    if (trimmedWord(rendering).isEmpty()) return;  // the look-up finds nothing to show
    const QString word = platform::fromAnsi(key);
    const QStringList readings = renderingReadings(rendering);
    IndexEntry entry;
    entry.key = word;
    for (const QString& reading : readings)
      if (auto syllables = syllablesOf(reading); !syllables.empty()) entry.readings.push_back(std::move(syllables));
    const QStringView firstGloss = QStringView(rendering).sliced(std::max<qsizetype>(rendering.indexOf(u']') + 1, 0));
    entry.commonness = wordCommonness({containing.count(word), levels.ofWord(word),
                                       !readings.isEmpty() && beginsWithCapital(readings.front()), isReferral(firstGloss)},
                                      frequency.weightOf(key));
    entry.where = std::uint32_t(value.data() - bytes.data());
    entry.onlyInFull = isExplicit(value);
    index.add(entry);
  });
  index.finish();
}

// The notes of a "Base3.lxd" translation that name the record's word as an inflected form of
// another word ("went: go 的过去式"), and the lines that translate it.
struct EnglishTranslation {
  QStringList notes;
  QStringList forWords;  // the word each note leads to
  QStringList lines;
};

// " 的" in the code page: every note holds it.
constexpr QByteArrayView kFormNoteMarker = " \xB5\xC4";

EnglishTranslation englishTranslation(const QString& word, const QString& text3) {
  static const QRegularExpression formNote(QStringLiteral("^(.+?): (.+?) 的"));
  EnglishTranslation t;
  for (const QString& line : plainText(text3).split(u'\\', Qt::SkipEmptyParts)) {
    const auto m = line.contains(QStringLiteral(" \u7684")) ? formNote.match(line) : QRegularExpressionMatch();
    if (m.hasMatch() && m.captured(1).compare(word, Qt::CaseInsensitive) == 0) {
      t.notes << line.trimmed();
      t.forWords << m.captured(2);
    } else {
      t.lines << line.trimmed();
    }
  }
  return t;
}

// An English record whose word the look-up finds first: its word, or nothing.
class FirstEnglishWords {
 public:
  std::optional<QString> wordOf(const char* record) {
    QString word = trimmedWord(fieldValue(record, EnglishRecord::Word));
    if (word.isEmpty() || !insertNew(seen_, fingerprint(englishKey(word)))) return std::nullopt;
    return word;
  }

 private:
  QSet<std::size_t> seen_;
};

// An inflected form that a record names, leading to its word.
struct FormRow {
  QString form;
  QString word;
  std::uint32_t record;
};

// The weight of an English word in the frequency list, which holds them in lower case.
std::int64_t englishWeight(const WordFrequency& frequency, const QString& word) {
  return frequency.isEmpty() ? 0 : frequency.weightOf(QByteArrayView(word.toLower().toLatin1()));
}

// "Base3.lxd": each word, and each inflected form that a record names leading to its word. Read
// twice: first for the forms, whose number adds to their word's commonness, then for the words.
void indexEnglish(const QString& path, const Stop& stop, const WordFrequency& frequency, SuggestionIndex& index) {
  std::vector<FormRow> forms;
  QHash<std::size_t, int> formCounts;  // by the fingerprint of the word's key
  {
    FirstEnglishWords first;
    forEachRecord(path, EnglishRecord::kSize, stop, [&](const char* bytes, std::uint32_t record) {
      const auto word = first.wordOf(bytes);
      // Only a translation that holds a note ("went: go 的过去式") is decoded.
      if (!word || !fieldBytes(bytes, EnglishRecord::Text3).contains(kFormNoteMarker)) return;
      for (const QString& forWord : englishTranslation(*word, fieldValue(bytes, EnglishRecord::Text3)).forWords) {
        forms.push_back({*word, forWord, record});
        ++formCounts[fingerprint(englishKey(forWord))];
      }
    });
  }
  QHash<std::size_t, int> commonness;  // of each word, by the fingerprint of its key
  index.reserve(recordCount(path, EnglishRecord::kSize) + forms.size());
  FirstEnglishWords first;
  forEachRecord(path, EnglishRecord::kSize, stop, [&](const char* bytes, std::uint32_t record) {
    auto word = first.wordOf(bytes);
    if (!word) return;
    const QByteArrayView text3 = fieldBytes(bytes, EnglishRecord::Text3);
    const int notes = text3.contains(kFormNoteMarker)
                          ? int(englishTranslation(*word, fieldValue(bytes, EnglishRecord::Text3)).notes.size())
                          : 0;
    const std::size_t key = fingerprint(englishKey(*word));
    IndexEntry entry;
    entry.commonness = englishCommonness(std::max(senseCount(text3) - notes, 0), formCounts.value(key),
                                         englishWeight(frequency, *word));
    entry.key = std::move(*word);
    entry.where = record;
    commonness.insert(key, entry.commonness);
    index.add(entry);
  });
  for (const FormRow& form : forms) {
    // Only forms whose word the look-up finds lead anywhere.
    const auto word = commonness.constFind(fingerprint(englishKey(form.word)));
    if (word == commonness.constEnd()) continue;
    IndexEntry entry;
    entry.key = form.form;
    entry.word = form.word;
    entry.commonness = *word;
    entry.where = form.record;
    index.add(entry);
  }
  index.finish();
}

// The bytes at places of one file, read in place.
class FileAt {
 public:
  explicit FileAt(const QString& path) : file_(path) {}
  // `count` bytes from `at`; fewer at the end of the file.
  QByteArrayView read(qint64 at, qint64 count) const {
    const QByteArrayView bytes = file_.bytes();
    if (at < 0 || at >= bytes.size()) return {};
    return bytes.sliced(at, std::min(count, bytes.size() - at));
  }
  // The line of "Base1.lxd" that starts at `at` (up to `longest` bytes).
  QByteArrayView line(qint64 at, qint64 longest) const {
    QByteArrayView line;
    forEachLine(read(at, longest), [&](QByteArrayView first, qsizetype) {
      line = first;
      return true;
    });
    return line;
  }
  // The value of "Base4.lxd" that starts at `at`, up to its line's end (up to `longest` bytes),
  // for showing.
  QByteArrayView value(qint64 at, qint64 longest) const {
    QByteArrayView bytes = read(at, longest);
    for (char end : {'\r', '\n'})
      if (const qsizetype i = bytes.indexOf(end); i >= 0) bytes.truncate(i);
    return bytes.trimmed();
  }

 private:
  platform::MappedFile file_;
};

// A "Base1.lxd" line is a character, five short fields; a "Base4.lxd" value at most 254 bytes.
constexpr qint64 kLongestCharacterLine = 512;
constexpr qint64 kLongestDictionaryValue = 2048;

Suggestion describe(Page page, FileAt& file, const IndexRow& row) {
  Suggestion s{row.word, {}, {}};
  switch (page) {
    case Page::Character: {
      if (const auto entry = characterEntry(file.line(row.where, kLongestCharacterLine)))
        s.reading = entry->fields.back().trimmed().replace(u',', QStringLiteral(", "));
      break;
    }
    case Page::Word: {
      const QByteArrayView record = file.read(qint64(row.where) * WordRecord::kSize, WordRecord::kSize);
      if (record.size() != WordRecord::kSize) break;
      s.reading = fieldValue(record.data(), WordRecord::Pinyin).trimmed();
      s.gloss = shortGloss(fieldBeginning(record.data(), WordRecord::Explanation, 4 * kGlossLength));
      break;
    }
    case Page::English: {
      const QByteArrayView record = file.read(qint64(row.where) * EnglishRecord::kSize, EnglishRecord::kSize);
      if (record.size() != EnglishRecord::kSize) break;
      const QString word = trimmedWord(fieldValue(record.data(), EnglishRecord::Word));
      const EnglishTranslation t = englishTranslation(word, fieldValue(record.data(), EnglishRecord::Text3));
      if (row.leadsElsewhere) {
        s.reading = word + QStringLiteral(" \u2192");
        const qsizetype note = t.forWords.indexOf(row.word);
        s.gloss = note >= 0 ? t.notes[note] : QString();
      } else {
        const QString phonetic = plainText(fieldValue(record.data(), EnglishRecord::Text2)).trimmed();
        if (!phonetic.isEmpty()) s.reading = u'[' + phonetic + u']';
        s.gloss = shortGloss(t.lines.join(u'\\'));
      }
      break;
    }
    case Page::ChineseEnglish: {
      const QString rendering = platform::fromAnsi(file.value(row.where, kLongestDictionaryValue));
      s.reading = renderingReadings(rendering).join(QStringLiteral(" / "));
      s.gloss = shortGloss(plainText(QStringView(rendering).sliced(std::max<qsizetype>(rendering.indexOf(u']') + 1, 0))
                                         .split(QLatin1Char(kDictionaryLineBreak)).value(0).toString()));
      break;
    }
  }
  return s;
}

}  // namespace

LexiconPaths programLexicons() {
  return {dataFile(QStringLiteral("Data\\Base1.lxd")), dataFile(QStringLiteral("Data\\Base2.lxd")),
          dataFile(QStringLiteral("Data\\Base3.lxd")), dataFile(QStringLiteral("Data\\Base4.lxd")),
          dataFile(QStringLiteral("Data\\Base5.lxd")), dataFile(QStringLiteral("Data\\Frequency.lxd"))};
}

std::size_t PageIndexes::memoryBytes() const {
  return characters.memoryBytes() + words.memoryBytes() + english.memoryBytes() + chineseEnglish.memoryBytes();
}

const SuggestionIndex& PageIndexes::of(Page page) const {
  switch (page) {
    case Page::Character: return characters;
    case Page::Word: return words;
    case Page::English: return english;
    case Page::ChineseEnglish: return chineseEnglish;
  }
  return words;
}

std::unique_ptr<PageIndexes> buildPageIndexes(const LexiconPaths& paths, std::stop_token stop) {
  // One index after the other, each from files read in place, so that little more than the
  // indexes themselves is held at any time: what each step worked with goes back to the system
  // before the next one begins.
  auto indexes = std::make_unique<PageIndexes>();
  const WordFrequency frequency(paths.frequency);
  indexEnglish(paths.english, stop, frequency, indexes->english);
  platform::returnFreedMemory();
  CharacterLevels levels;
  ContainingWords containing(recordCount(paths.words, WordRecord::kSize));
  countWordParts(paths.words, stop, containing);
  platform::returnFreedMemory();
  indexWords(paths.words, stop, containing, levels, frequency, indexes->words);
  platform::returnFreedMemory();
  indexCharacters(paths.characters, stop, readExplainedCodes(paths.explanations, stop), containing, indexes->characters);
  indexDictionary(paths.dictionary, stop, containing, levels, frequency, indexes->chineseEnglish);
  if (stop.stop_requested()) return nullptr;
  return indexes;
}

std::vector<Suggestion> describeRows(Page page, const LexiconPaths& paths, const std::vector<IndexRow>& rows) {
  const QString& path = page == Page::Character ? paths.characters
                        : page == Page::Word    ? paths.words
                        : page == Page::English ? paths.english
                                                : paths.dictionary;
  FileAt file(path);
  std::vector<Suggestion> described;
  described.reserve(rows.size());
  for (const IndexRow& row : rows) described.push_back(describe(page, file, row));
  return described;
}

}  // namespace Tavrel::suggest
