// SPDX-License-Identifier: MIT
// The radical index of a character file: what it reads of each line, how it groups radicals and
// characters, and that every character the look-up can find is in it, on a small file with the
// awkward lines and on the shipped character file when it has been built.
#include "DataFilesFixture.h"

#include "dictionary/Lexicon.h"
#include "dictionary/radicals/RadicalIndex.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace Tavrel::radicals;

QStringList allCharacters(const RadicalIndex& index) {
  QStringList all;
  for (const StrokeGroup& radicals : index.radicals())
    for (const QString& radical : radicals.members)
      for (const StrokeGroup& group : index.charactersOf(radical)) all += group.members;
  return all;
}

// Every character that the look-up finds, found by asking the look-up for each line's first
// character: the oracle is the look-up itself, not the reader under test.
QStringList findableCharacters(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList findable;
  for (const QByteArray& line : file.readAll().split('\r')) {
    const QString text = platform::fromAnsi(line.startsWith('\n') ? line.mid(1) : line);
    if (text.isEmpty() || findable.contains(text.left(1))) continue;
    const QString character = text.left(1);
    const auto entry = Tavrel::lexicon::findCharacter(path, [&] { return character; });
    if (entry && entry->character == character) findable << character;
  }
  return findable;
}

class RadicalIndexTest : public ::testing::Test {
 protected:
  QString write(const char16_t* lines) {
    folder.dir().write("Data\\Base1.lxd", platform::toAnsi(QString::fromUtf16(lines)));
    return folder.file("Data\\Base1.lxd");
  }
  suite::test::DataFilesFolder folder;
};

TEST_F(RadicalIndexTest, GroupsRadicalsByTheirStrokesAndCharactersByStrokesBeyond) {
  const RadicalIndex index(readCharacterTable(write(
      u"江=6|3|氵|ia|jiāng\r\n中=4|1|丨|khk|zhōng\r\n河=8|3|氵|iskg|hé\r\n汉=5|3|氵|icy|hàn\r\n口=3|3|口|kkkk|kǒu\r\n")));
  ASSERT_EQ(index.radicals().size(), 2u);
  EXPECT_EQ(index.radicals()[0].strokes, 1);
  EXPECT_EQ(index.radicals()[0].members, QStringList{QStringLiteral("丨")});
  EXPECT_EQ(index.radicals()[1].strokes, 3);
  EXPECT_EQ(index.radicals()[1].members, (QStringList{QStringLiteral("氵"), QStringLiteral("口")}));

  const auto water = index.charactersOf(QStringLiteral("氵"));
  ASSERT_EQ(water.size(), 3u);
  EXPECT_EQ(water[0].strokes, 2);
  EXPECT_EQ(water[0].members, QStringList{QStringLiteral("汉")});
  EXPECT_EQ(water[1].strokes, 3);
  EXPECT_EQ(water[1].members, QStringList{QStringLiteral("江")});
  EXPECT_EQ(water[2].strokes, 5);
  const auto mouth = index.charactersOf(QStringLiteral("口"));
  ASSERT_EQ(mouth.size(), 1u);
  EXPECT_EQ(mouth[0].strokes, 0);  // the radical itself
  EXPECT_TRUE(index.charactersOf(QStringLiteral("木")).empty());
}

TEST_F(RadicalIndexTest, ReadsEachCharacterAsTheLookUpFindsIt) {
  const QString path = write(
      u"; a comment\r\n"
      u"中=4|1|丨\r\n"                    // three fields: the look-up passes it over
      u"中=4|1|丨|khk|zhōng\r\n"          // the line it finds
      u"中=9|9|口|xxxx|zhòng\r\n"         // a later line for the same character
      u"乂=?|1|丿|qrn|yì\r\n"             // total strokes not a number
      u"乃=|2|丿|etn|nǎi\r\n"             // no total strokes: the look-up drops the empty field
      u"〇=1|||ll|líng\r\n"               // no radical
      u"卅=4|x|十|fkkk|sà\r\n"            // radical strokes not a number
      u"丁=2|1|一|sh|dīng\n丂=2|1|一|gnv|kǎo\r\n"  // a lone LF stays inside the line
      u"中国=|||gou|\r\n"                 // a word, not a character
      u"乙=1|1|乙|nnll|yǐ");              // no line end at the end of the file
  const std::vector<CharacterRow> rows = readCharacterTable(path);
  QStringList read;
  for (const CharacterRow& row : rows) read << row.character;
  EXPECT_EQ(read, (QStringList{QStringLiteral("中"), QStringLiteral("乂"), QStringLiteral("〇"), QStringLiteral("卅"),
                               QStringLiteral("丁"), QStringLiteral("乙")}));
  EXPECT_EQ(rows[0].totalStrokes, 4);
  EXPECT_EQ(rows[0].radical, QStringLiteral("丨"));
  EXPECT_EQ(rows[1].totalStrokes, kUnknownStrokes);

  const RadicalIndex index(rows);
  EXPECT_EQ(index.radicals().back().members, QStringList{QString::fromUtf16(kOtherRadical)});
  const auto other = index.charactersOf(QString::fromUtf16(kOtherRadical));
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0].strokes, 1);  // by its total strokes
  const auto ten = index.charactersOf(QStringLiteral("十"));
  ASSERT_EQ(ten.size(), 1u);
  EXPECT_EQ(ten[0].strokes, kUnknownStrokes);

  QStringList indexed = allCharacters(index);
  QStringList findable = findableCharacters(path);
  indexed.sort();
  findable.sort();
  EXPECT_EQ(indexed, findable);
}

TEST_F(RadicalIndexTest, AMissingFileGivesAnEmptyIndex) {
  const RadicalIndex index(readCharacterTable(folder.file("Data\\Missing.lxd")));
  EXPECT_TRUE(index.isEmpty());
  EXPECT_TRUE(index.radicals().empty());
}

// The shipped character file, when `make data` has built it: every character it holds is
// reachable through a radical. Its lines are plain ("中=4|1|丨|khk|zhōng"), so a pattern finds
// them all; the look-up itself confirms every 50th.
TEST(ShippedRadicalIndex, ReachesEveryCharacterOfTheCharacterFile) {
  const QString path = QStringLiteral(SUITE_RUNTIME_DIR "/Data/Base1.lxd");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the lexicon files have not been built (make data)";
  const QRegularExpression line(QStringLiteral("^(.)=[^=|]*(\\|[^=|]*){4}$"));
  QSet<QString> inFile;
  for (const QString& text : platform::fromAnsi(file.readAll()).split(QStringLiteral("\r\n")))
    if (const auto match = line.match(text); match.hasMatch()) inFile.insert(match.captured(1));

  const RadicalIndex index(readCharacterTable(path));
  const QStringList indexed = allCharacters(index);
  std::cout << "[ reachable ] " << indexed.size() << " of " << inFile.size() << " characters" << std::endl;
  EXPECT_GT(indexed.size(), 20000);
  EXPECT_EQ(indexed.size(), index.characterCount());
  EXPECT_EQ(QSet<QString>(indexed.begin(), indexed.end()), inFile);
  for (qsizetype i = 0; i < indexed.size(); i += 50) {
    const QString& character = indexed[i];
    const auto entry = Tavrel::lexicon::findCharacter(path, [&] { return character; });
    EXPECT_TRUE(entry && entry->character == character) << character.toStdString();
  }
}

}  // namespace
