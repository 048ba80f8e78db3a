// Replacing a set of files all together or not at all.
#include "platform/FileSystemStaging.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
