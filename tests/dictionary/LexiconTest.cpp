// SPDX-License-Identifier: MIT
// Reading the lexicon files: the record and line scans, field values, and bad input.
#include "LexiconFiles.h"

#include "dictionary/Lexicon.h"
#include "dictionary/RecordFile.h"
#include "platform/CodePage.h"
#include "platform/Events.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <utility>

namespace {

using namespace Tavrel::lexicon;
using suite::test::englishRecord;
using suite::test::explanationRecord;
using suite::test::RecordBuilder;
using suite::test::TempDir;
using suite::test::wordRecord;

// Counts the yields of a scan.
class YieldCounter {
 public:
  YieldCounter() { platform::setYieldHook([this] { ++count; }); }
  ~YieldCounter() { platform::setYieldHook(nullptr); }
  int count = 0;
};

std::function<QString()> fixedText(const QString& text) {
  return [text] { return text; };
}

// The scans compare code-page bytes before decoding; that is exact only if every valid sequence
// decodes to a character that encodes back to the same sequence, and if no other character has
// an ASCII letter as its upper case.
TEST(CodePage936, EverySequenceRoundTripsAndOnlyAsciiUpperCasesToAscii) {
  int characters = 0;
  auto check = [&](const QByteArray& bytes) {
    const QString decoded = platform::fromAnsi(bytes);
    if (decoded.size() != 1 || decoded[0] == QChar(0xFFFD)) return;
    ++characters;
    ASSERT_EQ(platform::toAnsi(decoded), bytes) << bytes.toHex().toStdString();
    if (decoded[0].unicode() < 0x80) return;
    for (QChar c : decoded.toUpper()) ASSERT_GE(c.unicode(), 0x80) << bytes.toHex().toStdString();
  };
  for (int b = 0; b < 256; ++b) check(QByteArray(1, char(b)));
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0; trail < 256; ++trail) {
      const char pair[2] = {char(lead), char(trail)};
      check(QByteArray(pair, 2));
    }
  EXPECT_GT(characters, 20000);
}

TEST(RecordFile, FieldValueFollowsTheLengthField) {
  const TextField field = WordRecord::Pinyin;
  struct Case {
    QByteArray bytes;
    std::int32_t length;
    QString expected;
  };
  const Case cases[] = {
      {platform::toAnsi(u"zhōng guó"), 9, QString::fromUtf16(u"zhōng guó")},
      {platform::toAnsi(u"中国人"), 2, QStringLiteral("中国")},
      {"ab", 0, ""},
      {"ab", -5, ""},
      // Beyond the text, the whole decoded field with its filling comes back.
      {"ab", 100, "ab" + QString(field.size - 2, QChar(0))},
      // An undecodable byte becomes one replacement character.
      {"a\xFF" "b", 3, QString::fromUtf16(u"a\uFFFDb")},
  };
  for (const Case& c : cases) {
    const QByteArray record = RecordBuilder(WordRecord::kSize).raw(field.offset, c.bytes).int32(field.lengthOffset(), c.length).bytes();
    EXPECT_EQ(fieldValue(record.constData(), field), c.expected) << c.bytes.toStdString() << " " << c.length;
  }
}

TEST(RecordFile, FindsTheFirstPassingRecordAndYieldsAfterEveryOther) {
  TempDir dir;
  const QString path = dir.write("Base2.lxd", wordRecord("一", "first", "yi") + wordRecord("二", "", "") +
                                                  wordRecord("三", "1", "") + wordRecord("三", "2", ""));
  YieldCounter yields;
  const auto entry = findWord(path, QStringLiteral("三"));
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->explanation, "1");  // the later duplicate is never seen
  EXPECT_EQ(yields.count, 2);
}

TEST(RecordFile, EmptyMissingAndShortFilesHoldNoRecord) {
  TempDir dir;
  const QByteArray apple = wordRecord("苹果", "fruit", "ping guo");
  EXPECT_FALSE(findWord(dir.write("empty", {}), QStringLiteral("苹果")));
  EXPECT_FALSE(findWord(dir.file("missing"), QStringLiteral("苹果")));
  // A trailing part shorter than a record is not a record, even when it holds the word.
  EXPECT_FALSE(findWord(dir.write("short", apple.left(WordRecord::kSize - 1)), QStringLiteral("苹果")));
  const QString path = dir.write("partial", wordRecord("x", "", "") + apple + apple.left(100));
  EXPECT_TRUE(findWord(path, QStringLiteral("苹果")));
}

// Nothing of a file is kept between look-ups: each reads the file as it is at that moment.
TEST(RecordFile, EachLookUpReadsTheFileAsItIsNow) {
  TempDir dir;
  const QString path = dir.write("Base2.lxd", wordRecord("苹果", "old", ""));
  EXPECT_EQ(findWord(path, QStringLiteral("苹果"))->explanation, "old");
  dir.write("Base2.lxd", wordRecord("苹果", "new", ""));  // the same size
  EXPECT_EQ(findWord(path, QStringLiteral("苹果"))->explanation, "new");
  dir.write("Base2.lxd", wordRecord("香蕉", "", "") + wordRecord("苹果", "later", ""));
  EXPECT_EQ(findWord(path, QStringLiteral("苹果"))->explanation, "later");
  QFile::remove(path);
  EXPECT_FALSE(findWord(path, QStringLiteral("苹果")));

  const QString lines = dir.write("Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n"));
  EXPECT_TRUE(findCharacter(lines, fixedText(QStringLiteral("中"))));
  dir.write("Base1.lxd", platform::toAnsi(u"国=8|3|囗|lgyi|guó\r\n"));
  EXPECT_FALSE(findCharacter(lines, fixedText(QStringLiteral("中"))));
}

// Another program may cut a file short while a scan waits in a yield (a message box of another
// look-up can keep it there for long): the scan goes on over zeros and finds nothing there.
TEST(RecordFile, AFileCutShortDuringTheScanEndsItQuietly) {
  TempDir dir;
  QByteArray records;
  for (int i = 0; i < 200; ++i) records += wordRecord("香蕉", "", "");
  const QString path = dir.write("Base2.lxd", records + wordRecord("苹果", "fruit", ""));
  bool cut = false;
  platform::setYieldHook([&] {
    if (!std::exchange(cut, true)) QFile(path).resize(WordRecord::kSize);
  });
  EXPECT_FALSE(findWord(path, QStringLiteral("苹果")));
  platform::setYieldHook(nullptr);
  EXPECT_TRUE(cut);
}

TEST(WordLexicon, MatchesTheWholeTrimmedWordExactly) {
  TempDir dir;
  const QString path = dir.write("Base2.lxd", wordRecord("  一心一意 ", "whole-hearted", "yi xin yi yi") +
                                                  wordRecord("Abc", "latin", "") +
                                                  wordRecord(suite::test::FieldText("半途而废", 2), "cut", ""));
  const auto found = findWord(path, QStringLiteral("一心一意"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->word, QStringLiteral("  一心一意 "));  // as stored, not trimmed
  EXPECT_EQ(found->explanation, "whole-hearted");
  EXPECT_EQ(found->pinyin, "yi xin yi yi");

  EXPECT_FALSE(findWord(path, QStringLiteral("一心")));  // never part of a word
  EXPECT_FALSE(findWord(path, "abc"));                   // case is told apart
  EXPECT_TRUE(findWord(path, "Abc"));
  // The length field decides where the word ends.
  EXPECT_TRUE(findWord(path, QStringLiteral("半途")));
  EXPECT_FALSE(findWord(path, QStringLiteral("半途而废")));
  // A word the code page cannot hold finds nothing.
  EXPECT_FALSE(findWord(path, QString::fromUtf16(u"\U0001F600")));
}

TEST(WordLexicon, OddRecordsNeverMatchWrongly) {
  TempDir dir;
  RecordBuilder nulWord(WordRecord::kSize);
  nulWord.raw(WordRecord::Word.offset, QByteArray("ab\0cd", 5)).int32(WordRecord::Word.lengthOffset(), 5);
  RecordBuilder hugeLength(WordRecord::kSize);
  hugeLength.raw(WordRecord::Word.offset, "ab").int32(WordRecord::Word.lengthOffset(), 0x7FFFFFFF);
  RecordBuilder negative(WordRecord::kSize);
  negative.raw(WordRecord::Word.offset, "ab").int32(WordRecord::Word.lengthOffset(), -1);
  const QString path = dir.write("Base2.lxd", nulWord.bytes() + hugeLength.bytes() + negative.bytes());
  EXPECT_FALSE(findWord(path, "ab"));
  // The field with NUL bytes is found by its full value.
  EXPECT_TRUE(findWord(path, QString::fromLatin1("ab\0cd", 5)));
}

TEST(EnglishLexicon, IgnoresCaseAndSurroundingSpaces) {
  TempDir dir;
  const QString path = dir.write("Base3.lxd", englishRecord("banana", "", "", "") +
                                                  englishRecord(" apple ", "n.", "a\\b", "fruit") +
                                                  englishRecord(QString::fromUtf16(u"école"), "", "", ""));
  for (const char* input : {"apple", "Apple", "APPLE"}) {
    const auto found = findEnglish(path, QString::fromLatin1(input));
    ASSERT_TRUE(found) << input;
    EXPECT_EQ(found->word, " apple ");
    EXPECT_EQ(found->text2, "n.");
    EXPECT_EQ(found->text3, "a\\b");
    EXPECT_EQ(found->text4, "fruit");
  }
  EXPECT_FALSE(findEnglish(path, "appl"));
  EXPECT_TRUE(findEnglish(path, QString::fromUtf16(u"ÉCOLE")));
}

TEST(CharacterLexicon, PassesOverLinesWithAnotherFieldCount) {
  TempDir dir;
  const QString path = dir.write(
      "Base1.lxd", platform::toAnsi(u"; heading\r\n"
                                    u"中国=1|2|3|4|5\r\n"
                                    u"中=4|1|丨|khk\r\n"
                                    u"中=4|1|丨|khk|zhong|extra\r"
                                    u"\r\n"
                                    u"中= |4|1|丨 | khk|zhōng| =ignored\r\n"
                                    u"中=9|9|9|9|9\r\n"));
  YieldCounter yields;
  const auto found = findCharacter(path, fixedText(QStringLiteral("中")));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->character, QStringLiteral("中"));
  EXPECT_EQ(found->fields, (QStringList{"4", "1", QStringLiteral("丨 "), QStringLiteral(" khk"),
                                        QString::fromUtf16(u"zhōng")}));
  EXPECT_GE(yields.count, 5);  // five lines passed over, plus the field splits
  EXPECT_FALSE(findCharacter(path, fixedText(QStringLiteral("国"))));
}

TEST(CharacterLexicon, ComparesWithTheBoxAsItIsAtEachLine) {
  TempDir dir;
  const QString path = dir.write("Base1.lxd", platform::toAnsi(u"一=1|1|一|ggll|yī\r\n"
                                                                u"=1|2|3|4|5\r\n"
                                                                u"二=2|2|二|fgg|èr\r\n"));
  QString box = QStringLiteral("二");
  auto current = [&] { return box; };
  // The user changes the box while the scan runs: the later lines are compared with "一".
  platform::setYieldHook([&] { box = QStringLiteral("一"); });
  EXPECT_FALSE(findCharacter(path, current));
  // An emptied box matches no line, not even one that begins with "=".
  box = QStringLiteral("二");
  platform::setYieldHook([&] { box.clear(); });
  EXPECT_FALSE(findCharacter(path, current));
  platform::setYieldHook(nullptr);
  // Undecodable lines and a box the code page cannot hold.
  dir.write("Base1.lxd", QByteArray("\xFF\x00=1|2|3|4|5\r\n", 14) + platform::toAnsi(u"二=2|2|二|fgg|èr"));
  EXPECT_TRUE(findCharacter(path, fixedText(QStringLiteral("二"))));
  EXPECT_FALSE(findCharacter(path, fixedText(QString::fromUtf16(u"\uFFFD"))));
}

TEST(ExplanationLexicon, MatchesTheCharCodeOfTheFirstCharacter) {
  TempDir dir;
  const QString path = dir.write("Base5.lxd", explanationRecord("A", "letter") +
                                                  explanationRecord(QStringLiteral("中"), suite::test::FieldText(QStringLiteral("中间的意思"), 2)));
  // 中 is D6 D0 in the code page: stored as D0 D6 FF FF.
  EXPECT_EQ(explanationRecord(QStringLiteral("中"), "").left(4), QByteArray("\xD0\xD6\xFF\xFF"));
  EXPECT_EQ(findExplanation(path, fixedText(QStringLiteral("中"))), QStringLiteral("中间"));
  EXPECT_EQ(findExplanation(path, fixedText("A")), "letter");
  EXPECT_FALSE(findExplanation(path, fixedText("")));
  EXPECT_FALSE(findExplanation(path, fixedText(QString::fromUtf16(u"\U0001F600"))));
  EXPECT_FALSE(findExplanation(path, fixedText(QStringLiteral("国"))));
}

TEST(DictionaryFile, RenderingWithLineBreaksOrNothing) {
  TempDir dir;
  const QString path = dir.write("Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=hello|hi|how do you do\r\nABC=letters\r\n"));
  EXPECT_EQ(findRendering(path, QStringLiteral("你好")), "hello\r\nhi\r\nhow do you do");
  EXPECT_EQ(findRendering(path, "abc"), "letters");
  EXPECT_EQ(findRendering(path, QStringLiteral("再见")), "");
  const QString noSection = dir.write("Other.lxd", platform::toAnsi(u"你好=hello\r\n"));
  EXPECT_EQ(findRendering(noSection, QStringLiteral("你好")), "");
}

}  // namespace
