// SPDX-License-Identifier: MIT
// The HSK levels file built from a tiny word list, read back the way the program reads it.
#include "HskLevels.h"

#include "dictionary/learning/HskLevels.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::learning::HskLevels;

TEST(HskLevelsFile, GivesWordsTheirLevelAndCharactersTheLowestLevelOfAWordHoldingThem) {
  const QHash<QString, int> words = {{QStringLiteral("学习"), 1}, {QStringLiteral("学生"), 1}, {QStringLiteral("学期"), 4}, {QStringLiteral("期待"), 5},
                                     {QStringLiteral("啊"), 3},   {QStringLiteral("画蛇添足"), 6}, {QStringLiteral("𠀀"), 2}};
  int skipped = 0;
  const QByteArray file = lxdtool::levelsFile(words, skipped);
  EXPECT_EQ(skipped, 1);  // 𠀀 is outside the code page
  suite::test::TempDir dir;
  const QString path = dir.path() + QStringLiteral("/Levels.lxd");
  ASSERT_TRUE(platform::writeWholeFile(path, file));

  const HskLevels levels(path);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("学习")), 1);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("学期")), 4);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("画蛇添足")), 6);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("学")), 0);  // not a word of the list itself
  EXPECT_EQ(levels.characterLevel(u'学'), 1);
  EXPECT_EQ(levels.characterLevel(u'期'), 4);
  EXPECT_EQ(levels.characterLevel(u'待'), 5);
  EXPECT_EQ(levels.characterLevel(u'蛇'), 6);
  EXPECT_EQ(levels.characterLevel(u'啊'), 3);
  EXPECT_EQ(levels.characterLevel(u'好'), 0);
  EXPECT_EQ(levels.levelOf(QStringLiteral("学")), 1);  // one character: its own level
  EXPECT_EQ(levels.levelOf(QStringLiteral("学习班")), 0);
  EXPECT_EQ(levels.levelOf(QStringLiteral("𠀀")), 0);
  EXPECT_EQ(levels.levelOf(QString()), 0);
}

// Traditional forms take the level of the simplified word CC-CEDICT writes them for; a form that
// is also a simplified word keeps its own.
TEST(HskLevelsFile, TraditionalFormsTakeTheLevelOfTheirSimplifiedWord) {
  const QList<lxdtool::CedictEntry> entries = lxdtool::parseCedict(
      u"電腦 电脑 [dian4 nao3] /computer/\n"
      u"後 后 [hou4] /back/behind/\n"
      u"后 后 [hou4] /empress/\n"
      u"頭髮 头发 [tou2 fa5] /hair (on the head)/\n"
      u"著 着 [zhe5] /aspect particle/\n"
      u"著 著 [zhu4] /to write/\n"
      u"學習 学习 [xue2 xi2] /to learn/\n"
      u"練習 练习 [lian4 xi2] /exercise/\n");
  QHash<QString, int> words = {{QStringLiteral("电脑"), 1}, {QStringLiteral("后"), 1},   {QStringLiteral("头发"), 3},
                               {QStringLiteral("着"), 2},   {QStringLiteral("学习"), 1}, {QStringLiteral("练习"), 3}};
  EXPECT_EQ(lxdtool::addTraditionalForms(words, entries), 5);  // 電腦 後 頭髮 學習 練習
  int skipped = 0;
  suite::test::TempDir dir;
  const QString path = dir.path() + QStringLiteral("/Levels.lxd");
  ASSERT_TRUE(platform::writeWholeFile(path, lxdtool::levelsFile(words, skipped)));

  const HskLevels levels(path);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("電腦")), 1);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("电脑")), 1);
  EXPECT_EQ(levels.levelOf(QStringLiteral("後")), 1);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("頭髮")), 3);
  EXPECT_EQ(levels.characterLevel(u'髮'), 3);
  EXPECT_EQ(levels.characterLevel(u'習'), 1);  // the lower of 學習 and 練習
  EXPECT_EQ(levels.characterLevel(u'練'), 3);
  EXPECT_EQ(levels.wordLevel(QStringLiteral("著")), 0);  // a simplified word of its own, not on the list
  EXPECT_EQ(levels.characterLevel(u'著'), 0);
}

TEST(HskLevelsFile, AMissingFileKnowsNoLevel) {
  const HskLevels levels(QStringLiteral("/nonexistent/Levels.lxd"));
  EXPECT_TRUE(levels.isEmpty());
  EXPECT_EQ(levels.levelOf(QStringLiteral("学习")), 0);
  EXPECT_EQ(levels.characterLevel(u'学'), 0);
}

}  // namespace
