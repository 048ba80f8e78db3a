// SPDX-License-Identifier: MIT
// Replacing a set of files all together or not at all.
#include "platform/FileSystemStaging.h"

#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using suite::test::TempDir;

using suite::test::contentOf;

// Every entry below `folder` (files, hidden ones among them, and folders), relative to it, sorted.
QStringList entriesBelow(const QString& folder) {
  return suite::test::entriesBelow(folder, QDir::AllEntries | QDir::Hidden);
}

TEST(StagedFiles, NothingChangesUntilCommitThenEverythingDoes) {
  TempDir dir;
  const QString script = dir.write("in/run.sh", "#!/bin/sh\n");
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  dir.write("out/run.sh", "old");
  {
    platform::StagedFiles staged;
    ASSERT_TRUE(staged.stageCopy(script, dir.file("out/run.sh"))) << staged.error().toStdString();
    ASSERT_TRUE(staged.stageContents("text", script, dir.file("out/new folder/t.txt")));
    EXPECT_EQ(contentOf(dir.file("out/run.sh")), "old");
    EXPECT_FALSE(QFile::exists(dir.file("out/new folder/t.txt")));
    ASSERT_TRUE(staged.commit()) << staged.error().toStdString();
  }
  EXPECT_EQ(contentOf(dir.file("out/run.sh")), "#!/bin/sh\n");
  EXPECT_TRUE(QFileInfo(dir.file("out/run.sh")).isExecutable());
  EXPECT_EQ(contentOf(dir.file("out/new folder/t.txt")), "text");
  EXPECT_EQ(entriesBelow(dir.file("out")), QStringList({"new folder", "new folder/t.txt", "run.sh"}));
}

TEST(StagedFiles, AFailureLeavesThePreviousFilesAndNoTrace) {
  TempDir dir;
  const QString source = dir.write("in/a.txt", "new");
  dir.write("out/a.txt", "old");
  {
    platform::StagedFiles staged;
    ASSERT_TRUE(staged.stageCopy(source, dir.file("out/a.txt")));
    ASSERT_TRUE(staged.stageCopy(source, dir.file("out/made/deeper/b.txt")));
    EXPECT_FALSE(staged.stageCopy(dir.file("in/gone.txt"), dir.file("out/c.txt")));
    EXPECT_TRUE(staged.error().contains("gone.txt")) << staged.error().toStdString();
  }  // never committed
  EXPECT_EQ(contentOf(dir.file("out/a.txt")), "old");
  EXPECT_EQ(entriesBelow(dir.file("out")), QStringList({"a.txt"}));
}

// A rename that fails at commit (something took a target's place meanwhile) puts back the files
// already replaced.
TEST(StagedFiles, AFailedRenameRollsBackTheOnesBeforeIt) {
  TempDir dir;
  const QString source = dir.write("in/x.txt", "new");
  dir.write("out/a.txt", "old a");
  platform::StagedFiles staged;
  ASSERT_TRUE(staged.stageCopy(source, dir.file("out/a.txt")));
  ASSERT_TRUE(staged.stageCopy(source, dir.file("out/b.txt")));
  ASSERT_TRUE(staged.stageCopy(source, dir.file("out/c.txt")));
  dir.write("out/b.txt/inside", "a folder in the way");
  EXPECT_FALSE(staged.commit());
  EXPECT_TRUE(staged.error().contains("b.txt")) << staged.error().toStdString();
  EXPECT_EQ(contentOf(dir.file("out/a.txt")), "old a");
  EXPECT_EQ(entriesBelow(dir.file("out")), QStringList({"a.txt", "b.txt", "b.txt/inside"}));
}

// A replaced file that cannot be hard-linked (here: owned by another account, which protected
// hard links forbid; on FAT no file can be) is moved aside instead, so a failed commit still puts
// it back. Run as "nobody" in a folder of its own, as a user installing over a root-owned file.
TEST(StagedFiles, AFailedCommitKeepsAFileThatCannotBeLinked) {
  uid_t nobody = 0;
  gid_t nogroup = 0;
  if (::geteuid() != 0 || !suite::test::nobodyIds(nobody, nogroup)) GTEST_SKIP() << "needs root and the user nobody";
  TempDir dir;
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
  const QString source = dir.write("in/new.txt", "new");
  const QString out = dir.mkdir("out");
  ASSERT_EQ(::chown(QFile::encodeName(out).constData(), nobody, nogroup), 0);
  const QString rootsFile = dir.write("out/a.txt", "root's own");
  ::chmod(QFile::encodeName(rootsFile).constData(), 0644);

  const int commitFailed = suite::test::exitCodeInChild([&] {
    if (!suite::test::becomeNobody()) return 10;
    platform::StagedFiles staged;
    if (!staged.stageCopy(source, dir.file("out/a.txt")) || !staged.stageCopy(source, dir.file("out/b.txt"))) return 11;
    if (!QDir().mkdir(dir.file("out/b.txt"))) return 12;  // something takes b.txt's place meanwhile
    return staged.commit() ? 0 : 1;
  });
  EXPECT_EQ(commitFailed, 1);
  EXPECT_EQ(contentOf(rootsFile), "root's own");
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(rootsFile).constData(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(entriesBelow(out), QStringList({"a.txt", "b.txt"}));
}

// Staged names carry a random set name, so sets of one process do not meet.
TEST(StagedFiles, TwoSetsInOneProcessStageIntoTheSameFolder) {
  TempDir dir;
  const QString source = dir.write("in/x.txt", "new");
  platform::StagedFiles first;
  platform::StagedFiles second;
  ASSERT_TRUE(first.stageCopy(source, dir.file("out/a.txt"))) << first.error().toStdString();
  ASSERT_TRUE(second.stageCopy(source, dir.file("out/b.txt"))) << second.error().toStdString();
  for (const QString& name : entriesBelow(dir.file("out")))
    EXPECT_TRUE(name.startsWith(platform::StagedFiles::kNamePrefix)) << name.toStdString();
  EXPECT_TRUE(first.commit());
  EXPECT_TRUE(second.commit());
  EXPECT_EQ(entriesBelow(dir.file("out")), QStringList({"a.txt", "b.txt"}));
}

// An install killed while it copies leaves its staged file; the next set that stages into that
// folder removes it, and leaves alone what a set still at work has staged there.
TEST(StagedFiles, TheNextSetRemovesWhatAKilledOneLeftBehind) {
  TempDir dir;
  const QString source = dir.write("in/x.txt", "new");
  dir.write("out/keep.txt", "kept");
  platform::StagedFiles atWork;
  ASSERT_TRUE(atWork.stageCopy(source, dir.file("out/b.txt")));
  const int ended = suite::test::exitCodeInChild([&] {
    platform::StagedFiles staged;
    staged.stageCopy(source, dir.file("out/a.txt"));
    ::raise(SIGKILL);
    return 0;
  });
  ASSERT_EQ(ended, 128 + SIGKILL);
  // keep.txt, and a staged file and a lock of each set
  ASSERT_EQ(entriesBelow(dir.file("out")).size(), 5) << entriesBelow(dir.file("out")).join(' ').toStdString();

  platform::StagedFiles next;
  ASSERT_TRUE(next.stageCopy(source, dir.file("out/c.txt")));
  ASSERT_TRUE(atWork.commit()) << atWork.error().toStdString();
  ASSERT_TRUE(next.commit()) << next.error().toStdString();
  EXPECT_EQ(entriesBelow(dir.file("out")), QStringList({"b.txt", "c.txt", "keep.txt"}));
}

// A kill between moving a replaced file aside and renaming its successor in leaves the name empty;
// the next set puts the kept file back.
TEST(StagedFiles, AFileMovedAsideByAKilledCommitGoesBack) {
  TempDir dir;
  const QString source = dir.write("in/x.txt", "new");
  dir.write("out/a.txt", "old");
  const int ended = suite::test::exitCodeInChild([&] {
    platform::StagedFiles staged;
    staged.stageCopy(source, dir.file("out/a.txt"));
    for (const QString& name : entriesBelow(dir.file("out"))) {
      if (name.startsWith(platform::StagedFiles::kNamePrefix) && !name.endsWith(".lock"))
        QFile::rename(dir.file("out/a.txt"), dir.file("out/" + name + ".replaced"));  // as commit does
    }
    ::raise(SIGKILL);
    return 0;
  });
  ASSERT_EQ(ended, 128 + SIGKILL);
  ASSERT_FALSE(QFile::exists(dir.file("out/a.txt")));

  platform::StagedFiles next;
  ASSERT_TRUE(next.stageCopy(source, dir.file("out/b.txt")));
  EXPECT_EQ(contentOf(dir.file("out/a.txt")), "old");
  ASSERT_TRUE(next.commit());
  EXPECT_EQ(entriesBelow(dir.file("out")), QStringList({"a.txt", "b.txt"}));
}

TEST(WriteProblem, NamesWhatStandsInTheWay) {
  TempDir dir;
  dir.write("file", "x");
  dir.mkdir("folder");
  const struct {
    QString target;
    const char* expected;  // a part of the message; empty when writable
  } cases[] = {
      {dir.file("folder/new.txt"), ""},
      {dir.file("missing/deeper/new.txt"), ""},
      {dir.file("folder"), "is a folder"},
      {dir.file("file/new.txt"), "is not a folder"},
      {dir.file(QString(256, u'x')), "is too long"},
      {dir.file(QString(255, u'x')), ""},
      {"/" + QString(2100, u'd') + "/" + QString(2100, u'd'), "is too long"},
  };
  for (const auto& c : cases) {
    const QString problem = platform::writeProblem(c.target);
    if (*c.expected == '\0') EXPECT_EQ(problem, QString()) << c.target.left(80).toStdString();
    else EXPECT_TRUE(problem.contains(c.expected)) << problem.left(200).toStdString();
  }
}

}  // namespace
