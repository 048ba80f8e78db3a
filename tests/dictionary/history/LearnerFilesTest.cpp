// SPDX-License-Identifier: MIT
// The learner's files: history and word list written and read back, damaged files set aside
// without touching the other file, and a save that fails half-way leaving the old file whole.
#include "dictionary/history/LookupHistory.h"
#include "dictionary/history/UserStateFile.h"
#include "dictionary/history/WordList.h"

#include "support/ChildProcess.h"
#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace Tavrel::history {
namespace {

using suite::test::TempDir;

// Awkward texts that a file must keep exactly.
const QList<FoundWord> kAwkwardWords = {
    {QStringLiteral("学习"), QStringLiteral("xué xí"), QStringLiteral("to learn")},
    {QStringLiteral("tab\there"), QStringLiteral("back\\slash \\t"), QStringLiteral("line one\nline two\r\n")},
    {QStringLiteral("𠀀😀"), QString(), QStringLiteral("\"quoted\", with comma")},
};

// Fixture for the learner's files; the tests expect them under data/tavrel-suite/ of the temporary
// folder. dataHome_ is built from dir_, so dir_ must stay declared first: members are made in the
// order they are declared.
class LearnerFilesTest : public ::testing::Test {
 protected:
  TempDir dir_;
  suite::test::EnvironmentSetting dataHome_{"XDG_DATA_HOME", dir_.file(QStringLiteral("data"))};
  QString stateFile(const QString& name) const { return dir_.file(QStringLiteral("data/tavrel-suite/") + name); }
};

// Loads with a check that accepts the bytes only when Model::fromBytes can read them. Empty bytes,
// as after a missing or set-aside file, give a default Model. Any other bytes are taken to have
// passed the check, so the optional is read without testing it.
template <typename Model>
Model loadedFrom(UserStateFile& file, UserStateFile::Loaded* out = nullptr) {
  const UserStateFile::Loaded loaded = file.load([](const QByteArray& b) { return Model::fromBytes(b).has_value(); });
  if (out) *out = loaded;
  return loaded.bytes.isEmpty() ? Model{} : *Model::fromBytes(loaded.bytes);
}

// Writes both files with every case they must keep: more lookups than are kept, a repeated lookup,
// and tabs, backslashes, line breaks, characters outside the basic plane and an empty field.
TEST_F(LearnerFilesTest, HistoryAndWordListSurviveARestart) {
  RecentLookups recent;
  // Adds five more lookups than kKept, so the five oldest must drop out. i % kLookupPages keeps
  // every page number in range.
  for (int i = 0; i < RecentLookups::kKept + 5; ++i) recent.add({i % kLookupPages, QStringLiteral("词%1").arg(i)});
  recent.add({1, QStringLiteral("a\tb\\n")});
  recent.add({0, QStringLiteral("词24")});  // again: moves to the front, once
  WordList words;
  for (const FoundWord& w : kAwkwardWords) EXPECT_TRUE(words.add(w));
  EXPECT_FALSE(words.add(kAwkwardWords[0])) << "a word is kept once";

  ASSERT_TRUE(UserStateFile(QStringLiteral("history.txt")).save(recent.toBytes()));
  ASSERT_TRUE(UserStateFile(QStringLiteral("word-list.txt")).save(words.toBytes()));

  // Fresh objects read the files back, so the results come from what save wrote and not from the
  // objects that saved them.
  UserStateFile historyFile(QStringLiteral("history.txt")), wordFile(QStringLiteral("word-list.txt"));
  const RecentLookups readRecent = loadedFrom<RecentLookups>(historyFile);
  // Holds exactly kKept even though kKept + 7 lookups were added, one of them a repeat.
  ASSERT_EQ(readRecent.items().size(), RecentLookups::kKept);
  EXPECT_EQ(readRecent.items()[0], (Lookup{0, QStringLiteral("词24")}));
  EXPECT_EQ(readRecent.items()[1], (Lookup{1, QStringLiteral("a\tb\\n")}));
  EXPECT_EQ(readRecent.items(), recent.items());
  EXPECT_EQ(loadedFrom<WordList>(wordFile).entries(), kAwkwardWords);
}

TEST_F(LearnerFilesTest, DamagedHistoryIsSetAsideAndTheWordListKept) {
  WordList words;
  words.add(kAwkwardWords[0]);
  ASSERT_TRUE(UserStateFile(QStringLiteral("word-list.txt")).save(words.toBytes()));
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  // Each case must be rejected by RecentLookups::fromBytes, the empty file included.
  const Case cases[] = {
      {"another first line", "tavrel-suite history 9\n0\t学\n"},
      {"a page out of range", QStringLiteral("tavrel-suite history 1\n7\t学\n").toUtf8()},
      {"a missing field", "tavrel-suite history 1\n0\n"},
      {"an unknown escape", "tavrel-suite history 1\n0\ta\\q\n"},
      {"bytes that are not UTF-8", "tavrel-suite history 1\n0\t\xD1\xA7\xCF\xB0\xff\n"},
      {"an empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the damaged bytes at the path the history is loaded from, replacing the previous case's
    // new history.
    const QString path = dir_.write(QStringLiteral("data/tavrel-suite/history.txt"), c.bytes);
    UserStateFile file(QStringLiteral("history.txt"));
    UserStateFile::Loaded loaded;
    EXPECT_TRUE(loadedFrom<RecentLookups>(file, &loaded).items().isEmpty());
    // A rejected file gets a set-aside path, holding exactly the bytes it had, and nothing stays
    // at the old path.
    ASSERT_FALSE(loaded.setAsideAs.isEmpty());
    EXPECT_EQ(suite::test::contentOf(loaded.setAsideAs), c.bytes) << "set aside whole";
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(file.save(RecentLookups{}.toBytes())) << "a new history starts";
    // Removes the set-aside copy so the next case's copy can be checked on its own.
    QFile::remove(loaded.setAsideAs);
  }
  UserStateFile wordFile(QStringLiteral("word-list.txt"));
  // The word list saved before the loop still reads back, although every history case was set
  // aside.
  EXPECT_EQ(loadedFrom<WordList>(wordFile).entries(), QList<FoundWord>{kAwkwardWords[0]});
}

TEST_F(LearnerFilesTest, AnUnreadableFileIsSetAside) {
  // A folder where the file should be reads as nothing: it is moved away, not saved over.
  dir_.mkdir(QStringLiteral("data/tavrel-suite/word-list.txt"));
  UserStateFile file(QStringLiteral("word-list.txt"));
  UserStateFile::Loaded loaded;
  loadedFrom<WordList>(file, &loaded);
  // The suffix after ".damaged-" is taken from the name itself. So the check fixes only the
  // folder, the file name and the marker, and accepts any suffix.
  EXPECT_TRUE(loaded.setAsideAs.endsWith(QStringLiteral("/tavrel-suite/word-list.txt.damaged-") +
                                         loaded.setAsideAs.section(QStringLiteral(".damaged-"), 1)));
  // The folder itself was moved to the set-aside path.
  EXPECT_TRUE(QFileInfo(loaded.setAsideAs).isDir());
}

TEST_F(LearnerFilesTest, ASaveThatFailsHalfWayLeavesTheOldList) {
  WordList small;
  small.add(kAwkwardWords[0]);
  const UserStateFile file(QStringLiteral("word-list.txt"));
  ASSERT_TRUE(file.save(small.toBytes()));
  WordList large = small;
  for (int i = 0; i < 2000; ++i) large.add({QStringLiteral("词%1").arg(i), QStringLiteral("cí"), QStringLiteral("word")});

  // The save runs in a child process, so the file size limit applies only there. The child's exit
  // code is 1 only when save reported success.
  const int saved = suite::test::exitCodeInChild([&] {
    suite::test::limitFileSize(4096);  // the large list stops part of the way
    return file.save(large.toBytes()) ? 1 : 0;
  });
  EXPECT_EQ(saved, 0) << "the save reports that it failed";
  EXPECT_EQ(suite::test::contentOf(stateFile(QStringLiteral("word-list.txt"))), small.toBytes());
  // Hidden files are listed as well, so a leftover temporary file of either kind would show.
  EXPECT_EQ(suite::test::entriesBelow(dir_.file(QStringLiteral("data/tavrel-suite")), QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("word-list.txt")})
      << "no part-written file stays behind";
}

TEST(SessionStepsTest, StepsBackAndForwardAndDropsTheStepsAheadOfANewLookup) {
  SessionSteps steps;
  EXPECT_EQ(steps.back(), nullptr);
  // Three steps recorded; the last one, 三, is current, so the first back gives 二.
  for (const char* w : {"一", "二", "三"}) steps.record({{0, QString::fromUtf8(w)}, {}, {}});
  EXPECT_EQ(steps.back()->lookup.text, QStringLiteral("二"));
  EXPECT_EQ(steps.back()->lookup.text, QStringLiteral("一"));
  // Back from the first step gives nullptr and leaves 一 current, as the next line checks.
  EXPECT_EQ(steps.back(), nullptr);
  EXPECT_EQ(steps.current()->lookup.text, QStringLiteral("一"));
  EXPECT_EQ(steps.forward()->lookup.text, QStringLiteral("二"));
  // Recording while 二 is current drops 三 ahead of it, leaving 一, 二 and 四.
  steps.record({{1, QStringLiteral("四")}, {}, {}});
  EXPECT_EQ(steps.forward(), nullptr) << "三 was dropped";
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps.back()->lookup.text, QStringLiteral("二"));
}

}  // namespace
}  // namespace Tavrel::history
