// SPDX-License-Identifier: MIT
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

using platform::fromAnsi;
using platform::toAnsi;

struct RoundTrip {
  const char16_t* text;
  const char* bytes;
};

TEST(CodePage, EncodesAndDecodesBothWays) {
  const RoundTrip cases[] = {
      {u"", ""},
      {u"abc=1", "abc=1"},
      {u"中", "\xD6\xD0"},
      {u"画蛇添足", "\xBB\xAD\xC9\xDF\xCC\xED\xD7\xE3"},
      {u"a中b", "a\xD6\xD0" "b"},
      {u"€", "\x80"},  // the single-byte euro sign of code page 936
      {u"ā", "\xA8\xA1"},  // pinyin letters are in the GBK table
  };
  for (const RoundTrip& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(toAnsi(text), QByteArray(c.bytes)) << text.toStdString();
    EXPECT_EQ(fromAnsi(QByteArray(c.bytes)), text) << c.bytes;
  }
}

TEST(CodePage, TextThatDoesNotEncodeBecomesOneQuestionMarkPerCharacter) {
  const struct {
    const char16_t* text;
    const char* bytes;
  } cases[] = {
      {u"ʃ", "?"},                // an IPA letter
      {u"a😀b", "a?b"},           // a surrogate pair is one character
      {u"😀😀", "??"},
      {u"中\u0378文", "\xD6\xD0?\xCE\xC4"},  // an unassigned code point in the middle
  };
  for (const auto& c : cases) EXPECT_EQ(toAnsi(QString::fromUtf16(c.text)), QByteArray(c.bytes));

  // A lone surrogate unit is one character of its own.
  QString lone = QStringLiteral("x");
  lone.append(QChar(0xD800));
  lone.append(u'y');
  EXPECT_EQ(toAnsi(lone), QByteArray("x?y"));
}

TEST(CodePage, BytesThatDoNotDecodeBecomeOneReplacementEach) {
  const QString r(QChar(0xFFFD));
  // A lead byte followed by a byte that cannot trail it: only the lead byte is replaced and
  // decoding goes on with the next byte.
  EXPECT_EQ(fromAnsi(QByteArray("\x81\x7F" "a", 3)), r + QChar(0x7F) + u'a');
  // A lead byte at the very end.
  EXPECT_EQ(fromAnsi(QByteArray("ab\xD6")), QStringLiteral("ab") + r);
  // 0xFF is never valid.
  EXPECT_EQ(fromAnsi(QByteArray("\xFF\xFF\xD6\xD0")), r + r + QStringLiteral("中"));
  // Zero bytes are characters like any other.
  EXPECT_EQ(fromAnsi(QByteArray("a\0b", 3)), QString::fromUtf16(u"a\0b", 3));
}

TEST(CodePage, LongTextsConvertCompletely) {
  QString text;
  for (int i = 0; i < 20000; ++i) text += (i % 3 == 0) ? QStringLiteral("汉") : QStringLiteral("x");
  const QByteArray bytes = toAnsi(text);
  EXPECT_EQ(bytes.size(), 20000 + 6667);
  EXPECT_EQ(fromAnsi(bytes), text);
}

}  // namespace
