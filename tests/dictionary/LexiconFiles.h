// SPDX-License-Identifier: MIT
#pragma once
// Builds the records and lines of tiny lexicon files for the tests, laid out as the program
// reads them.
#include "dictionary/LexiconLayout.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace suite::test {

// A text field's bytes in code page 936 and its length in characters (by default the text's own
// length).
struct FieldText {
  QString text;
  std::optional<std::int32_t> length;
  FieldText(const char* t) : text(QString::fromUtf8(t)) {}
  FieldText(QString t, std::optional<std::int32_t> n = std::nullopt) : text(std::move(t)), length(n) {}
};

// A record of `size` zero bytes with the given fields written into it.
class RecordBuilder {
 public:
  explicit RecordBuilder(int size) : bytes_(size, '\0') {}
  RecordBuilder& text(Tavrel::lexicon::TextField field, const FieldText& value);
  RecordBuilder& raw(int offset, const QByteArray& bytes);
  RecordBuilder& int32(int offset, std::int32_t value);
  QByteArray bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

QByteArray wordRecord(const FieldText& word, const FieldText& explanation, const FieldText& pinyin);
QByteArray englishRecord(const FieldText& word, const FieldText& text2, const FieldText& text3,
                         const FieldText& text4);
// An explanation record for the first character of `character`, by its CharCode.
QByteArray explanationRecord(const QString& character, const FieldText& explanation);

}  // namespace suite::test
