// SPDX-License-Identifier: MIT
#include "LexiconFiles.h"

#include "platform/CodePage.h"

#include <cstring>

namespace suite::test {

using namespace Tavrel::lexicon;

// Copies the bytes over the record from offset on, without growing it, so offset plus size must
// stay within the record.
RecordBuilder& RecordBuilder::raw(int offset, const QByteArray& bytes) {
  std::memcpy(bytes_.data() + offset, bytes.constData(), bytes.size());
  return *this;
}

// Writes the value little-endian through its unsigned form, so 0x01020304 becomes 04 03 02 01 and
// -1 becomes FF FF FF FF.
RecordBuilder& RecordBuilder::int32(int offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  const char le[4] = {char(u & 0xFF), char(u >> 8 & 0xFF), char(u >> 16 & 0xFF), char(u >> 24 & 0xFF)};
  return raw(offset, QByteArray(le, 4));
}

// The text goes into the code page and is cut to the field's size in bytes; its length field gets
// the given length, else the text's own length, so FieldText("半途而废", 2) stores all four characters
// but says two.
RecordBuilder& RecordBuilder::text(TextField field, const FieldText& value) {
  raw(field.offset, platform::toAnsi(value.text).left(field.size));
  return int32(field.lengthOffset(), value.length.value_or(static_cast<std::int32_t>(value.text.size())));
}

// Each builder starts from a record of zero bytes, so an unwritten field stays zero-filled.
QByteArray wordRecord(const FieldText& word, const FieldText& explanation, const FieldText& pinyin) {
  return RecordBuilder(WordRecord::kSize)
      .text(WordRecord::Word, word)
      .text(WordRecord::Explanation, explanation)
      .text(WordRecord::Pinyin, pinyin)
      .bytes();
}

QByteArray englishRecord(const FieldText& word, const FieldText& text2, const FieldText& text3,
                         const FieldText& text4) {
  return RecordBuilder(EnglishRecord::kSize)
      .text(EnglishRecord::Word, word)
      .text(EnglishRecord::Text2, text2)
      .text(EnglishRecord::Text3, text3)
      .text(EnglishRecord::Text4, text4)
      .bytes();
}

// CharCodeOf gets the first byte, the byte count and the second byte, or 0 for a one-byte
// character; for 中, bytes D6 D0, the record begins D0 D6 FF FF.
QByteArray explanationRecord(const QString& character, const FieldText& explanation) {
  const QByteArray bytes = platform::toAnsi(character.left(1));
  const auto code = CharCodeOf(static_cast<unsigned char>(bytes[0]), static_cast<int>(bytes.size()),
                               bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0);
  return RecordBuilder(ExplanationRecord::kSize)
      .int32(ExplanationRecord::kCharCodeOffset, code)
      .text(ExplanationRecord::Explanation, explanation)
      .bytes();
}

}  // namespace suite::test
