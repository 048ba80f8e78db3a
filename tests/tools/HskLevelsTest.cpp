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

TEST(HskLevelsFile, AMissingFileKnowsNoLevel) {
  const HskLevels levels(QStringLiteral("/nonexistent/Levels.lxd"));
  EXPECT_TRUE(levels.isEmpty());
  EXPECT_EQ(levels.levelOf(QStringLiteral("学习")), 0);
  EXPECT_EQ(levels.characterLevel(u'学'), 0);
}

}  // namespace
