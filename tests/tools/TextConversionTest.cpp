// SPDX-License-Identifier: MIT
// The tool's text conversions: tone marks, code-page stand-ins, cutting to a field, INI values.
#include "CodePageText.h"
#include "Pinyin.h"
#include "RecordText.h"

#include "common/mdlCommon.h"
#include "platform/CodePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lxdtool;

TEST(Pinyin, ToneNumbersBecomeMarksOnTheRightVowel) {
  // The cases cover the mark rules: a or e take the mark, in ou the o takes it, and otherwise the
  // last vowel does (liú, guì). u: and v become ü, tone 5 gets no mark, syllabic m and r are
  // marked, and tokens that are not syllables pass through.
  const std::pair<QString, QString> cases[] = {
      {"ai4", "ài"},           {"hua4 she2 tian1 zu2", "huà shé tiān zú"},
      {"Zhong1 guo2", "Zhōng guó"},  {"liu2", "liú"},  {"gui4", "guì"},   {"dou1", "dōu"},
      {"lu:4", "lǜ"},          {"nv3", "nǚ"},     {"Lu:3", "Lǚ"},   {"ma5", "ma"},
      {"r5", "r"},             {"m2", "ḿ"},       {"A A zhi4", "A A zhì"}, {"xiong2", "xióng"},
      {"， ni3", "， nǐ"},
  };
  for (const auto& [numbered, marked] : cases) EXPECT_EQ(pinyinWithToneMarks(numbered), marked) << numbered.toStdString();
}

TEST(Pinyin, BracketedReadingsInGlossesGetMarks) {
  EXPECT_EQ(markPinyinInBrackets("variant of 說|说[shuo1]; CL:臺|台[tai2]"), "variant of 說|说[shuō]; CL:臺|台[tái]");
  // Only bracket content that reads as numbered pinyin is converted.
  EXPECT_EQ(markPinyinInBrackets("see [Zhong1 guo2] and [not pinyin]"), "see [Zhōng guó] and [not pinyin]");
}

TEST(CodePageText, HtmlTextWritesWhatTheCodePageLacksAsCharacterReferences) {
  TranscriptionStats stats;
  // ʌ, ˈ and ɪ become references while θ, ɑ and ɡ stay as they are. An existing &amp; is not
  // escaped again.
  EXPECT_EQ(htmlText(u"lʌv ˈdɪk θ ɑ ɡ", &stats), "l&#x28C;v &#x2C8;d&#x26A;k θ ɑ ɡ");
  EXPECT_EQ(htmlText(u"[Ōu zhōu] 面𰻞 &amp;", &stats), "[&#x14C;u zhōu] 面&#x30EDE; &amp;");
  // Five references in all: 28C, 2C8, 26A, 14C and 30EDE.
  EXPECT_EQ(stats.references, 5);
}

TEST(CodePageText, PlainTextKeepsTonesAndShowsNoStandIns) {
  const std::pair<QString, QString> cases[] = {
      {"Ōu zhōu", "ōu zhōu"}, {"Ào mén", "ào mén"},   {"Ē luó sī", "ē luó sī"}, {"Ǚ", "ǚ"},
      {"ế ề", "ê2 ê4"},       {"ǹg,ê\u0304", "ng4,ê1"}, {"El Niño", "El Nino"}, {"100 m²", "100 m2"},     {"1\u20443", "1/3"},
      {"a\u00A0b", "a b"},    {"爱♥", "爱"},           {"面𰻞", "面"},             {"ü θ ǎ", "ü θ ǎ"},
  };
  TranscriptionStats stats;
  for (const auto& [text, plain] : cases) {
    const QString written = plainText(text, &stats);
    EXPECT_EQ(written, plain) << text.toStdString();
    EXPECT_TRUE(encodesInCodePage(written)) << text.toStdString();
  }
  EXPECT_EQ(stats.lowerCased, 4);
  EXPECT_EQ(stats.toneDigits, 4);
  EXPECT_EQ(stats.omitted, 2);
}

TEST(CodePageText, FitsOnCharacterBoundaries) {
  // Chinese characters take two bytes here, so 爱国者 is 6 bytes and a limit of 5 keeps two
  // characters; a character is never split.
  EXPECT_EQ(fitToBytes(u"爱国者", 5), "爱国");
  EXPECT_EQ(fitToBytes(u"ab爱", 3), "ab");
  EXPECT_EQ(fitToBytes(u"ab爱", 4), "ab爱");
  // With a break string given, the cut falls back to the last "; " that fits.
  EXPECT_EQ(fitToBytes(u"to love; to like", 12, u";"), "to love");
  EXPECT_EQ(fitToBytes(u"x; abcdefghijkl", 12, u";"), "x; abcdefghi");  // a break too early is ignored
  EXPECT_EQ(fitToBytes(u"R&amp;D rocks", 4), "R");                     // no half entity
  EXPECT_EQ(fitToBytes(u"ab &#x14C;u", 7), "ab ");                      // no half reference
}

TEST(RecordText, CharCodeIsTheSignedCodePageValue) {
  // The code-page bytes are read as a signed 16-bit value: 0xD6D0 − 65536 = −10544.
  EXPECT_EQ(charCodeOf(QChar(u'中')), 0xD6D0 - 65536);
  EXPECT_EQ(charCodeOf(QChar(u'A')), 65);
  QByteArray record = emptyRecord(4);
  putInt32(record, 0, charCodeOf(QChar(u'中')));
  // putInt32 writes little-endian, so −10544 is stored as D0 D6 FF FF.
  EXPECT_EQ(record, QByteArray("\xD0\xD6\xFF\xFF", 4));
}

TEST(RecordText, TextFieldHoldsTheCutTextAndItsLengthInCharacters) {
  using Tavrel::lexicon::WordRecord;
  QByteArray record = emptyRecord(WordRecord::kSize);
  // The Word field holds 24 bytes. Thirteen characters need 26 bytes, so twelve are stored, and
  // the return is the count in characters.
  EXPECT_EQ(putText(record, WordRecord::Word, u"一二三四五六七八九十壹贰叁"), 12);  // 26 bytes into 24
  EXPECT_EQ(platform::fromAnsi(record.mid(0, 24)), "一二三四五六七八九十壹贰");
  // The length field follows the text at offset 24 as a little-endian int32.
  EXPECT_EQ(record.mid(24, 4), QByteArray("\x0C\0\0\0", 4));
  putText(record, WordRecord::Pinyin, u"ài guó");
  // "ài guó" is stored with length 6, a count of characters rather than code-page bytes.
  EXPECT_EQ(record.mid(WordRecord::Pinyin.lengthOffset(), 4), QByteArray("\x06\0\0\0", 4));
}

TEST(RecordText, UsableIniKeys) {
  for (const char16_t* key : {u"爱", u"AA制", u"卡拉OK"}) EXPECT_TRUE(isUsableIniKey(key));
  // Keys must be non-empty, must not start with '[' or ';', must not contain '=' and must not have
  // spaces at either end.
  for (const char16_t* key : {u"", u"[x]", u";x", u"a=b", u" 爱", u"爱 "}) EXPECT_FALSE(isUsableIniKey(key));
}

TEST(RecordText, IniValuesReadBackThroughTheProgramsReader) {
  const QString longText = QStringLiteral("to love; ").repeated(40);
  const std::pair<QString, QString> cases[] = {
      {"a\r\nb\nc", "a|b|c"},
      {"  spaced\t", "spaced"},
      {"'quoted'", "'quoted'"},
      {"\"both\"", "\"both\""},
      {longText, ""},  // checked for size below
  };
  QString ini = "[Dictionary]\r\n";
  for (int i = 0; i < int(std::size(cases)); ++i) ini += QString("k%1=%2\r\n").arg(i).arg(iniValue(cases[i].first));
  suite::test::TempDir dir;
  const QString path = dir.write("Base4.lxd", platform::toAnsi(ini));
  // The last case is left out here because its expected value is empty and its size is checked
  // separately.
  for (int i = 0; i < int(std::size(cases)) - 1; ++i)
    EXPECT_EQ(mdlCommon::ReadIniValue("Dictionary", QString("k%1").arg(i), {}, path), cases[i].second);
  const QString cut = mdlCommon::ReadIniValue("Dictionary", "k4", {}, path);
  EXPECT_LE(platform::toAnsi(cut).size(), kIniValueBytes);
  // The 360-character text is cut at a "; " break so that it ends on a whole gloss.
  EXPECT_TRUE(cut.endsWith("to love")) << cut.toStdString();
  // iniValue leaves an already fitting value unchanged.
  EXPECT_EQ(iniValue(cut), cut);
}

TEST(RecordText, EscapesHtmlSpecialCharacters) {
  // The double quote is not escaped.
  EXPECT_EQ(escapeHtml(u"R&D <b> \"x\""), "R&amp;D &lt;b&gt; \"x\"");
}
