// SPDX-License-Identifier: MIT
// The character cards' data: the file the data tool writes and the card reads (a fixture, damaged
// copies of it, and the shipped file when `make data` has built it), and the stroke sequences of
// rime-data-stroke.
#include "CardFixture.h"

#include "cards/CardSources.h"
#include "dictionary/cards/CardFile.h"
#include "dictionary/cards/CardFileFormat.h"
#include "dictionary/cards/CardText.h"
#include "support/TempDir.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>


namespace {

using namespace Tavrel::cards;

// Each write puts the bytes at the same path, Cards.lxd in one temporary directory, and returns
// that path for a CardFile to open.
class CardData : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) { return dir.write(QStringLiteral("Cards.lxd"), bytes); }
  suite::test::TempDir dir;
};

// The fixture holds four characters: 丁, 必, 永 and 為.
TEST_F(CardData, ReadsBackWhatTheToolWrote) {
  const CardFile file(write(suite::test::cardFixture()));
  ASSERT_EQ(file.entryCount(), 4);
  const auto yong = file.find(QStringLiteral("永"));
  ASSERT_TRUE(yong);
  ASSERT_EQ(yong->strokes.size(), 5);
  // The data's y runs upwards from 124 below the square; the card's downwards from its top.
  EXPECT_EQ(yong->strokes[1].median, (platform::Polyline{QPointF(300, 300), QPointF(500, 300)}));
  EXPECT_EQ(yong->strokes[1].outline.size(), 5);
  // The band is 40 wide around a level line, so its first corner is (300, 580) in the data, and
  // 900 − 580 gives 320.
  EXPECT_EQ(yong->strokes[1].outline.front().points[0], QPointF(300, 320));
  EXPECT_EQ(yong->order, QStringLiteral("nzzpn"));
  EXPECT_TRUE(yong->taiwanOrder.isEmpty());
  EXPECT_EQ(yong->fileCount, 5);
  EXPECT_FALSE(yong->sourcesDisagree);
  EXPECT_EQ(yong->commonRank, 3106);
  ASSERT_EQ(yong->words.size(), 2);
  EXPECT_EQ(yong->words[0].word, QStringLiteral("永远"));
  // Each stored word "永远\tyǒng yuǎn" is split at the tab into the word and its reading.
  EXPECT_EQ(yong->words[0].reading, QStringLiteral("yǒng yuǎn"));

  const auto wei = file.find(QStringLiteral("為"));
  ASSERT_TRUE(wei);
  EXPECT_TRUE(wei->sourcesDisagree);
  // The animation has 8 strokes, while the sequence "npzzznnnn" and the file count both give 9.
  // The text names all three counts.
  EXPECT_EQ(disagreementText(*wei), QStringLiteral("※ 各来源的笔画数不一：笔顺动画 8 笔，笔顺表 9 笔，字典 9 笔。"));

  const auto bi = file.find(QStringLiteral("必"));
  ASSERT_TRUE(bi);
  EXPECT_TRUE(bi->strokes.isEmpty());
  // With no animation, the card still shows both orders. The letters map to stroke names (n to 点,
  // z to 折, p to 撇), so "nznpn" reads 点、折、点、撇、点.
  EXPECT_EQ(orderText(*bi), QStringLiteral("大陆笔顺（5 笔）：点、折、点、撇、点\n台湾笔顺（5 笔）：点、折、点、点、撇"));
  EXPECT_EQ(file.find(QStringLiteral("丁"))->fileCount, 2);

  // Not found: a character the file lacks, an empty string, a two-character word, and a code point
  // beyond the BMP, which is two UTF-16 units.
  for (const char16_t* absent : {u"口", u"", u"永远", u"\U00020000"}) EXPECT_FALSE(file.find(QString::fromUtf16(absent)));
}

// strokeOrdersAt reads only the stroke sequences, by index, and must agree with what the full find
// returns for every entry.
TEST_F(CardData, ReadsTheStrokeSequencesAloneAsTheCardDoes) {
  const CardFile file(write(suite::test::cardFixture()));
  for (int i = 0; i < file.entryCount(); ++i) {
    // Rebuilds the entry's character from its code point, as one QString of one or two UTF-16
    // units.
    const QString character = QString::fromUcs4(std::array{file.codePointAt(i)}.data(), 1);
    const StoredOrders orders = file.strokeOrdersAt(i);
    EXPECT_EQ(orders.order, file.find(character)->order.toLatin1()) << character.toStdString();
    EXPECT_EQ(orders.taiwanOrder, file.find(character)->taiwanOrder.toLatin1()) << character.toStdString();
  }
  // Entries are indexed by rising code point: 丁, 必, 永, 為. 永's record holds outlines ahead of its
  // sequence, and these must be skipped to reach it.
  EXPECT_EQ(file.strokeOrdersAt(2).order, "nzzpn");  // 永, whose outlines come before
  EXPECT_EQ(file.strokeOrdersAt(1).taiwanOrder, "nznnp");  // 必
  EXPECT_TRUE(file.strokeOrdersAt(0).order.isEmpty());  // 丁 has none

  QByteArray pastEnd = suite::test::cardFixture();
  const qsizetype lastEntry = format::kHeaderSize + 3 * format::kIndexEntrySize;  // 為, the highest
  // Points 為's record at the file's last 4 bytes, so its record is cut short. Asking for its
  // orders then yields nothing instead of bytes past the end.
  qToLittleEndian<std::uint32_t>(std::uint32_t(pastEnd.size()) - 4, pastEnd.data() + lastEntry + 4);
  EXPECT_TRUE(CardFile(write(pastEnd)).strokeOrdersAt(3).order.isEmpty());
}

// Each damaged file gives an empty CardFile: an empty file, the first 10 bytes alone, a wrong
// first magic byte, and 1000000 written at byte 8.
TEST_F(CardData, DamagedFilesKnowNothingAndNeverReadOutside) {
  const QByteArray good = suite::test::cardFixture();
  QByteArray badMagic = good;
  badMagic[0] = 'X';
  QByteArray tooMany = good;
  qToLittleEndian<std::uint32_t>(1000000, tooMany.data() + 8);
  for (const QByteArray& bytes : {QByteArray(), good.first(10), badMagic, tooMany})
    EXPECT_TRUE(CardFile(write(bytes)).isEmpty());

  // An index entry pointing past the end, and a record cut short: that entry is unreadable.
  QByteArray pastEnd = good;
  const qsizetype lastEntry = format::kHeaderSize + 3 * format::kIndexEntrySize;  // 為, the highest
  // The same cut-short record as in the test above: only 為 becomes unreadable, and 永, earlier in
  // the file, still reads.
  qToLittleEndian<std::uint32_t>(std::uint32_t(good.size()) - 4, pastEnd.data() + lastEntry + 4);
  EXPECT_FALSE(CardFile(write(pastEnd)).find(QStringLiteral("為")));
  EXPECT_TRUE(CardFile(write(pastEnd)).find(QStringLiteral("永")));
  QByteArray garbled = good;
  // Turns 永's first outline command "M" into an unknown "X"; this one bad path makes the whole
  // entry unreadable, while the other entries still read.
  garbled.replace(garbled.indexOf("S M 430 820"), 3, "S X");  // 永's first stroke
  EXPECT_FALSE(CardFile(write(garbled)).find(QStringLiteral("永")));
  EXPECT_TRUE(CardFile(write(garbled)).find(QStringLiteral("為")));
}

TEST(CardSources, StrokeSequencesKeepTheTaiwanOrderWhereTheMainlandOneDiffers) {
  // Lines before "..." are header. 必 appears twice with different sequences, 乃 twice with the same
  // one, and 丁 with an extra column.
  const auto orders = lxdtool::cards::readStrokeOrders(
      u"# stroke\n---\nname: stroke\n...\n\n必\tnznnp\n一\th\n乃\tpz\n丁\ths\t100\n必\tnznpn\n乃\tpz\n口\tsxz\n");
  // For 必 the later line is the mainland order and the earlier one the Taiwan order.
  EXPECT_EQ(orders.value(U'必').mainland, QStringLiteral("nznpn"));
  EXPECT_EQ(orders.value(U'必').taiwan, QStringLiteral("nznnp"));
  EXPECT_EQ(orders.value(U'乃').taiwan, QString());  // listed twice, the same
  EXPECT_EQ(orders.value(U'丁').mainland, QStringLiteral("hs"));
  EXPECT_FALSE(orders.contains(U'口'));  // not a stroke sequence
  // 必, 一, 乃 and 丁; 口 is left out.
  EXPECT_EQ(orders.size(), 4);
}

// Five level strokes in the animation, set against sequences of five and of four letters.
TEST(CardSources, CountsDisagreeOnlyWhenTheAnimationMatchesNoSequence) {
  using namespace lxdtool::cards;
  AnimationStrokes five;
  for (int i = 0; i < 5; ++i) suite::test::addStroke(five, 100, 100 + i * 100, 800, 100 + i * 100);
  const StrokeOrders same{QStringLiteral("hhhhh"), {}}, other{QStringLiteral("hhhh"), {}},
      taiwanSame{QStringLiteral("hhhh"), QStringLiteral("hhhhh")};
  // The third field, the character file's count, is 6 against the animation's 5, yet no
  // disagreement is judged.
  EXPECT_FALSE(countsDisagree({&five, &same, 6, 0, {}}));  // the character file's count is shown, not judged
  EXPECT_TRUE(countsDisagree({&five, &other, 5, 0, {}}));
  // A Taiwan order of five matches the animation even though the mainland order of four does not,
  // so there is no disagreement.
  EXPECT_FALSE(countsDisagree({&five, &taiwanSame, 5, 0, {}}));
  // Without an animation or without a sequence there is nothing to compare, so the counts never
  // disagree.
  EXPECT_FALSE(countsDisagree({nullptr, &other, 5, 0, {}}));
  EXPECT_FALSE(countsDisagree({&five, nullptr, 4, 0, {}}));
}

// The shipped data, when `make data` has built it.
class ShippedCards : public ::testing::Test {
 protected:
  // Checks the built runtime data folder and skips the tests when Cards.lxd has not been made.
  void SetUp() override {
    if (!QFile::exists(folder + "Cards.lxd"))
      GTEST_SKIP() << "no card data in " SUITE_RUNTIME_DIR "/Data: run `make data` to test the shipped cards";
  }
  const QString folder = QStringLiteral(SUITE_RUNTIME_DIR "/Data/");
};

TEST_F(ShippedCards, SourcesThatDisagreeAreMarked) {
  const CardFile file(folder + "Cards.lxd");
  EXPECT_EQ(file.find(QStringLiteral("永"))->strokes.size(), 5);
  EXPECT_TRUE(file.find(QStringLiteral("為"))->sourcesDisagree);
  EXPECT_FALSE(file.find(QStringLiteral("永"))->sourcesDisagree);
  // Walks every entry by index and checks that each one can be read back through find.
  int disagreeing = 0, animated = 0;
  for (int i = 0; i < file.entryCount(); ++i) {
    const char32_t c = file.codePointAt(i);
    const auto entry = file.find(QString::fromUcs4(&c, 1));
    ASSERT_TRUE(entry) << i;
    disagreeing += entry->sourcesDisagree;
    animated += !entry->strokes.isEmpty();
  }
  // Only ranges are checked on the shipped data: more than 9500 animated characters, and between
  // 21 and 59 marked as disagreeing.
  EXPECT_GT(animated, 9500);
  EXPECT_GT(disagreeing, 20);
  EXPECT_LT(disagreeing, 60);
  // Mainland and Taiwan orders both shown where they differ.
  EXPECT_FALSE(file.find(QStringLiteral("必"))->taiwanOrder.isEmpty());
}

}  // namespace
