#include "dictionary/suggest/LexiconIndexes.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LexiconLayout.h"
#include "dictionary/RecordFile.h"
#include "dictionary/suggest/Commonness.h"
#include "platform/CodePage.h"
#include "platform/MappedFile.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <future>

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

// Calls `visit` with each line of the text and its place in it; a line ends at LF, a CR before
// it is not part of it.
template <typename Visit>
void forEachLineAt(QByteArrayView text, Visit&& visit) {
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    QByteArrayView line = text.sliced(start, end - start);
    if (line.endsWith('\r')) line.chop(1);
    visit(line, std::uint32_t(start));
    start = end + 1;
  }
}

// The fields of a "Base1.lxd" line after the character and "=", split as the look-up splits
// them: five, or fewer or more when the line does not give five.
QStringList characterFields(QByteArrayView line, qsizetype equals) {
  QByteArrayView fieldPart = line.sliced(equals + 1);
  if (const qsizetype next = fieldPart.indexOf(kCharacterSeparator); next >= 0) fieldPart = fieldPart.first(next);
  return mdlCommon::FieldsOf(platform::fromAnsi(fieldPart), QLatin1Char(kFieldSeparator));
}

// A word of "Base2.lxd" as the index needs it.
struct WordRow {
  std::uint32_t record;
  QString pinyin;
  bool referral;
};

// "Base2.lxd": the first record of each word, as the look-up finds it; the words in `words`.
std::vector<WordRow> readWords(const QString& path, QStringList& words) {
  std::vector<WordRow> rows;
  QSet<QString> seen;
  seen.reserve(1 << 17);
  RecordReader reader(path, WordRecord::kSize);
  for (std::uint32_t record = 0; const char* bytes = reader.next(); ++record) {
    QString word = fieldValue(bytes, WordRecord::Word).trimmed();
    if (word.isEmpty() || seen.contains(word)) continue;
    seen.insert(word);
    words << std::move(word);
    rows.push_back({record, fieldValue(bytes, WordRecord::Pinyin).trimmed(),
                    isReferral(asciiBeginning(bytes, WordRecord::Explanation))});
  }
  return rows;
}

void indexWords(const std::vector<WordRow>& rows, const QStringList& words, const ContainingWords& containing,
                CharacterLevels& levels, SuggestionIndex& index) {
  for (qsizetype i = 0; i < words.size(); ++i) {
    const WordRow& row = rows[std::size_t(i)];
    IndexEntry entry;
    entry.key = words[i];
    entry.readings = readingsOf(row.pinyin, false);
    entry.commonness =
        wordCommonness({containing.count(words[i]), levels.ofWord(words[i]), beginsWithCapital(row.pinyin), row.referral});
    entry.where = row.record;
    index.add(entry);
  }
  index.finish();
}

// "Base1.lxd": every character's first line that splits into five fields, as the look-up reads
// it. Characters come first by their level, then by having an explanation in "Base5.lxd", then by
// how many words use them.
void indexCharacters(const QString& path, const QSet<std::int32_t>& explained, const ContainingWords& containing,
                     SuggestionIndex& index) {
  constexpr int kPerLevel = 1 << 24;
  constexpr int kExplained = 1 << 20;
  QSet<QString> seen;
  const platform::MappedFile file(path);
  forEachLineAt(file.bytes(), [&](QByteArrayView line, std::uint32_t at) {
    const qsizetype equals = line.indexOf(kCharacterSeparator);
    if (equals != 1 && equals != 2) return;
    const QString character = platform::fromAnsi(line.first(equals));
    if (character.size() != 1 || seen.contains(character)) return;
    const QStringList fields = characterFields(line, equals);
    if (fields.size() != kCharacterFieldCount) return;
    seen.insert(character);
    const auto lead = static_cast<unsigned char>(line[0]);
    const std::int32_t code = CharCodeOf(lead, int(equals), equals == 2 ? static_cast<unsigned char>(line[1]) : 0);
    IndexEntry entry;
    entry.key = character;
    entry.readings = readingsOf(fields.back(), true);
    entry.commonness = int(characterLevel(line.first(equals))) * kPerLevel + (explained.contains(code) ? kExplained : 0) +
                       std::min(containing.count(character), kExplained - 1);
    entry.where = at;
    index.add(entry);
  });
  index.finish();
}

// The character codes of the explanation records.
QSet<std::int32_t> readExplainedCodes(const QString& path) {
  QSet<std::int32_t> codes;
  RecordReader reader(path, ExplanationRecord::kSize);
  while (const char* record = reader.next()) codes.insert(readInt32(record + ExplanationRecord::kCharCodeOffset));
  return codes;
}

// A line of "Base4.lxd" in its "Dictionary" section: the key and the value.
struct DictionaryLine {
  QByteArrayView key;
  QByteArrayView value;
};

std::optional<DictionaryLine> dictionaryLine(QByteArrayView line) {
  const qsizetype equals = line.indexOf('=');
  if (equals <= 0 || line.trimmed().startsWith(';')) return std::nullopt;
  DictionaryLine parts{line.first(equals).trimmed(), line.sliced(equals + 1).trimmed()};
  if (parts.key.isEmpty() || parts.value.isEmpty()) return std::nullopt;
  return parts;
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

// "Base4.lxd": the keys of its "Dictionary" section, each with the readings of its rendering.
void indexDictionary(const QString& path, const ContainingWords& containing, CharacterLevels& levels,
                     SuggestionIndex& index) {
  const platform::MappedFile file(path);
  const QByteArrayView bytes = file.bytes();
  // Decoded in one go: no byte of a double-byte character is LF or "=", so the decoded text has
  // the same lines, and each line its "=" at the same place among them.
  const QString text = platform::fromAnsi(bytes);
  qsizetype decodedAt = 0;
  bool inSection = false;
  QSet<QString> seen;  // keys match without regard to case; the first one answers
  seen.reserve(1 << 18);
  forEachLineAt(bytes, [&](QByteArrayView line, std::uint32_t at) {
    qsizetype end = text.indexOf(u'\n', decodedAt);
    if (end < 0) end = text.size();
    QStringView decoded = QStringView(text).sliced(decodedAt, end - decodedAt);
    decodedAt = end + 1;
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.startsWith('[')) {
      inSection = trimmed.endsWith(']') &&
                  trimmed.sliced(1, trimmed.size() - 2).trimmed().compare(kDictionarySection, Qt::CaseInsensitive) == 0;
      return;
    }
    if (!inSection || !dictionaryLine(line)) return;
    const qsizetype equals = decoded.indexOf(u'=');
    const QString key = decoded.first(equals).trimmed().toString();
    const QString folded = key.toLower();
    if (seen.contains(folded)) return;
    seen.insert(folded);
    const QStringView rendering = decoded.sliced(equals + 1).trimmed();
    const QStringList readings = renderingReadings(rendering);
    IndexEntry entry;
    entry.key = key;
    for (const QString& reading : readings)
      if (auto syllables = syllablesOf(reading); !syllables.empty()) entry.readings.push_back(std::move(syllables));
    const QStringView firstGloss = rendering.sliced(std::max<qsizetype>(rendering.indexOf(u']') + 1, 0));
    entry.commonness = wordCommonness({containing.count(key), levels.ofWord(key),
                                       !readings.isEmpty() && beginsWithCapital(readings.front()), isReferral(firstGloss)});
    entry.where = at;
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

// "Base3.lxd": each word, and each inflected form that a record names leading to its word.
void indexEnglish(const QString& path, SuggestionIndex& index) {
  struct FormRow {
    QString form;
    QString word;
    std::uint32_t record;
  };
  std::vector<IndexEntry> words;
  std::vector<FormRow> forms;
  QHash<QString, int> formCounts;  // by the word in lower case
  QSet<QString> seen;              // the look-up matches without regard to case; the first one answers
  RecordReader reader(path, EnglishRecord::kSize);
  for (std::uint32_t record = 0; const char* bytes = reader.next(); ++record) {
    QString word = fieldValue(bytes, EnglishRecord::Word).trimmed();
    if (word.isEmpty() || seen.contains(word.toLower())) continue;
    seen.insert(word.toLower());
    // Only a translation that holds a note ("went: go 的过去式") is decoded.
    const QByteArrayView text3 = fieldBytes(bytes, EnglishRecord::Text3);
    int notes = 0;
    if (text3.contains(kFormNoteMarker)) {
      const EnglishTranslation t = englishTranslation(word, fieldValue(bytes, EnglishRecord::Text3));
      for (const QString& forWord : t.forWords) {
        forms.push_back({word, forWord, record});
        ++formCounts[forWord.toLower()];
      }
      notes = int(t.notes.size());
    }
    IndexEntry entry;
    entry.key = std::move(word);
    entry.commonness = std::max(senseCount(text3) - notes, 0);
    entry.where = record;
    words.push_back(std::move(entry));
  }
  QHash<QString, int> commonness;
  for (IndexEntry& entry : words) {
    entry.commonness = englishCommonness(entry.commonness, formCounts.value(entry.key.toLower()));
    commonness.insert(entry.key.toLower(), entry.commonness);
    index.add(entry);
  }
  for (const FormRow& form : forms) {
    // Only forms whose word the look-up finds lead anywhere.
    const auto word = commonness.constFind(form.word.toLower());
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
  // The line that starts at `at` (up to `longest` bytes).
  QByteArrayView line(qint64 at, qint64 longest) const {
    QByteArrayView bytes = read(at, longest);
    if (const qsizetype end = bytes.indexOf('\n'); end >= 0) bytes.truncate(end);
    if (bytes.endsWith('\r')) bytes.chop(1);
    return bytes;
  }

 private:
  platform::MappedFile file_;
};

// A "Base1.lxd" line is a character, five short fields; a "Base4.lxd" line a key and a value of
// at most 254 bytes.
constexpr qint64 kLongestCharacterLine = 512;
constexpr qint64 kLongestDictionaryLine = 2048;

Suggestion describe(Page page, FileAt& file, const IndexRow& row) {
  Suggestion s{row.word, {}, {}};
  switch (page) {
    case Page::Character: {
      const QByteArrayView line = file.line(row.where, kLongestCharacterLine);
      const qsizetype equals = line.indexOf(kCharacterSeparator);
      const QStringList fields = equals > 0 ? characterFields(line, equals) : QStringList();
      if (fields.size() == kCharacterFieldCount) s.reading = fields.back().trimmed().replace(u',', QStringLiteral(", "));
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
      const QString word = fieldValue(record.data(), EnglishRecord::Word).trimmed();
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
      const QByteArrayView line = file.line(row.where, kLongestDictionaryLine);
      const auto parts = dictionaryLine(line);
      if (!parts) break;
      const QString rendering = platform::fromAnsi(parts->value);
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
          dataFile(QStringLiteral("Data\\Base5.lxd"))};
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

std::unique_ptr<PageIndexes> buildPageIndexes(const LexiconPaths& paths) {
  auto indexes = std::make_unique<PageIndexes>();
  // The English index needs nothing of the others: it is built alongside them.
  auto english = std::async(std::launch::async, [&] { indexEnglish(paths.english, indexes->english); });
  CharacterLevels levels;
  QStringList words;
  const std::vector<WordRow> rows = readWords(paths.words, words);
  const ContainingWords containing(words);
  indexWords(rows, words, containing, levels, indexes->words);
  indexCharacters(paths.characters, readExplainedCodes(paths.explanations), containing, indexes->characters);
  indexDictionary(paths.dictionary, containing, levels, indexes->chineseEnglish);
  english.get();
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
