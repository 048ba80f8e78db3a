// SPDX-License-Identifier: MIT
#include "dictionary/Lexicon.h"

#include "common/mdlCommon.h"
#include "dictionary/LexiconFormat.h"
#include "dictionary/LexiconLayout.h"
#include "dictionary/LineFile.h"
#include "dictionary/RecordFile.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/Events.h"

#include <algorithm>

namespace Tavrel::lexicon {
namespace {

// The scans compare raw code-page bytes before decoding anything. That is exact because every
// valid sequence of code page 936 decodes to a character whose encoding is that same sequence
// (the tests check this over the whole code page): a decoded text equals a search text exactly
// when its bytes equal the search text's encoding. A search text that does not survive the round
// trip through the code page is compared by decoding every entry instead.

// The code-page bytes of `text`, or nothing when the code page cannot hold it as it is.
std::optional<QByteArray> exactEncoding(const QString& text) {
  QByteArray bytes = platform::toAnsi(text);
  if (platform::fromAnsi(bytes) != text) return std::nullopt;
  return bytes;
}

QByteArrayView withoutLeadingSpaces(QByteArrayView bytes) {
  qsizetype i = 0;
  while (i < bytes.size() && bytes[i] == ' ') ++i;
  return bytes.sliced(i);
}

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - ('a' - 'A')) : c; }

bool startsWithIgnoringAsciiCase(QByteArrayView bytes, QByteArrayView prefix) {
  if (bytes.size() < prefix.size()) return false;
  for (qsizetype i = 0; i < prefix.size(); ++i)
    if (asciiUpper(bytes[i]) != asciiUpper(prefix[i])) return false;
  return true;
}

bool isAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// Follows the box's text through a scan: reads it again only after a yield that let other code
// run, and recomputes what the scan compares with only when the text has changed.
template <typename Key>
class FollowedText {
 public:
  FollowedText(const std::function<QString()>& currentText, Key (*keyOf)(const QString&))
      : currentText_(currentText), keyOf_(keyOf) {}

  const Key& key() {
    const auto generation = platform::yieldGeneration();
    if (valid_ && generation == generation_) return key_;
    generation_ = generation;
    QString text = currentText_();
    if (!valid_ || text != text_) {
      text_ = std::move(text);
      key_ = keyOf_(text_);
      valid_ = true;
    }
    return key_;
  }
  const QString& text() const { return text_; }

 private:
  const std::function<QString()>& currentText_;
  Key (*keyOf_)(const QString&);
  QString text_;
  Key key_{};
  unsigned long long generation_ = 0;
  bool valid_ = false;
};

// What a line of "Base1.lxd" must begin with: the character's bytes and "=".
std::optional<QByteArray> characterLinePrefix(const QString& text) {
  if (text.size() != 1) return std::nullopt;
  auto bytes = exactEncoding(text);
  if (!bytes) return std::nullopt;
  return *bytes + kCharacterSeparator;
}

// The CharCode of the first character of `text`.
std::optional<std::int32_t> firstCharCode(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  const qsizetype units = (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) ? 2 : 1;
  const auto bytes = exactEncoding(text.first(units));
  if (!bytes) return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes->constData());
  return CharCodeOf(b[0], static_cast<int>(bytes->size()), bytes->size() > 1 ? b[1] : 0);
}

}  // namespace

QString dataFile(const QString& relative) {
  return mdlCommon::CombinePath(platform::app::path(), relative);
}

std::optional<CharacterEntry> findCharacter(const QString& path,
                                            const std::function<QString()>& currentText) {
  FollowedText<std::optional<QByteArray>> text(currentText, characterLinePrefix);
  std::optional<CharacterEntry> entry;
  const auto line = findLine(path, [&](QByteArrayView bytes) {
    const auto& prefix = text.key();
    if (!prefix || !bytes.startsWith(*prefix)) return false;
    entry = characterEntry(platform::fromAnsi(bytes), [](const QString& t, QChar separator, QStringList& fields) {
      mdlCommon::SplitFields(t, fields, separator);
    });
    return entry.has_value();
  });
  if (!line) return std::nullopt;
  return entry;
}

std::optional<QString> findExplanation(const QString& path,
                                       const std::function<QString()>& currentText) {
  FollowedText<std::optional<std::int32_t>> text(currentText, firstCharCode);
  const auto record = findRecord(path, ExplanationRecord::kSize, [&](const char* r) {
    const auto& code = text.key();
    return code && readInt32(r + ExplanationRecord::kCharCodeOffset) == *code;
  });
  if (!record) return std::nullopt;
  return fieldValue(record->constData(), ExplanationRecord::Explanation);
}

std::optional<WordEntry> findWord(const QString& path, const QString& word) {
  const auto encoded = exactEncoding(word);
  const auto record = findRecord(path, WordRecord::kSize, [&](const char* r) {
    if (encoded && !withoutLeadingSpaces(fieldBytes(r, WordRecord::Word)).startsWith(*encoded))
      return false;
    return trimmedWord(fieldValue(r, WordRecord::Word)) == word;
  });
  if (!record) return std::nullopt;
  const char* r = record->constData();
  return WordEntry{fieldValue(r, WordRecord::Word), fieldValue(r, WordRecord::Explanation),
                   fieldValue(r, WordRecord::Pinyin)};
}

std::optional<EnglishEntry> findEnglish(const QString& path, const QString& word) {
  const QString key = englishKey(word);
  // For a word of ASCII only, the bytes can be compared with the case of ASCII letters ignored:
  // no other character of the code page has an ASCII letter as its upper case.
  const auto encoded = isAscii(word) ? exactEncoding(word) : std::nullopt;
  const auto record = findRecord(path, EnglishRecord::kSize, [&](const char* r) {
    if (encoded && !startsWithIgnoringAsciiCase(withoutLeadingSpaces(fieldBytes(r, EnglishRecord::Word)), *encoded))
      return false;
    return englishKey(trimmedWord(fieldValue(r, EnglishRecord::Word))) == key;
  });
  if (!record) return std::nullopt;
  const char* r = record->constData();
  return EnglishEntry{fieldValue(r, EnglishRecord::Word), fieldValue(r, EnglishRecord::Text2),
                      fieldValue(r, EnglishRecord::Text3), fieldValue(r, EnglishRecord::Text4)};
}

QString findRendering(const QString& path, const QString& word) {
  const QString value = mdlCommon::ReadIniValue(QString::fromLatin1(kDictionarySection), word, {}, path);
  return mdlCommon::FillPlaceholders(value, {QString(QLatin1Char(kDictionaryLineBreak)), QStringLiteral("\r\n")});
}

KeyedLines::KeyedLines(const QString& path) : file_(path) {
  const QByteArrayView bytes = file_.bytes();
  if (bytes.size() >= qsizetype(UINT32_MAX)) return;
  file_.prepare(0, bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    lines_.push_back(std::uint32_t(at));
    const qsizetype end = bytes.indexOf('\n', at);
    at = end < 0 ? bytes.size() : end + 1;
  }
}

QByteArrayView KeyedLines::keyAt(std::size_t line) const {
  const QByteArrayView bytes = file_.bytes().sliced(lines_[line]);
  const qsizetype tab = bytes.indexOf('\t');
  return tab < 0 ? QByteArrayView() : bytes.first(tab);
}

QByteArrayView KeyedLines::valueOf(QByteArrayView key) const {
  if (key.isEmpty()) return {};
  std::size_t low = 0, high = lines_.size();  // the first line whose key is not below `key`
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (keyAt(middle).compare(key) < 0) low = middle + 1;
    else high = middle;
  }
  if (low == lines_.size() || keyAt(low) != key) return {};
  QByteArrayView rest = file_.bytes().sliced(lines_[low] + key.size() + 1);
  const qsizetype end = rest.indexOf('\n');
  if (end >= 0) rest = rest.first(end);
  if (rest.endsWith('\r')) rest.chop(1);
  return rest;
}

std::int64_t WordFrequency::weightOf(QByteArrayView word) const {
  QByteArrayView value = lines_.valueOf(word);
  value = value.first(std::min<qsizetype>(value.size(), 20));
  std::int64_t weight = 0;
  for (char c : value) {
    if (c < '0' || c > '9') break;
    weight = weight * 10 + (c - '0');
  }
  return weight;
}

std::int64_t WordFrequency::weightOf(const QString& word) const {
  return isEmpty() ? 0 : weightOf(QByteArrayView(platform::toAnsi(word)));
}

}  // namespace Tavrel::lexicon
