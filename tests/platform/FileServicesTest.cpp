// SPDX-License-Identifier: MIT
#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/TempPath.h"

#include "support/ChildProcess.h"
#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using suite::test::TempDir;

// Keeps only the permission bits (mask 0777) and drops the file-type bits. The result of stat is
// not checked, so a path that cannot be read gives 0 from the zeroed struct.
mode_t modeOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 0777;
}

TEST(FileSystem, EntryExistsForFilesAndFoldersOnly) {
  TempDir dir;
  dir.write(".hidden", "x");
  dir.write("Data/Base1.lxd", "");
  const QString readOnly = dir.write("ro", "x");
  QFile::setPermissions(readOnly, QFile::ReadOwner);

  EXPECT_TRUE(platform::entryExists(dir.file(".hidden")));
  // Backslash separators are accepted, so Windows-style paths reach the same entry.
  EXPECT_TRUE(platform::entryExists(dir.path() + "\\Data\\Base1.lxd"));
  EXPECT_TRUE(platform::entryExists(dir.path() + "\\Data"));
  EXPECT_TRUE(platform::entryExists(readOnly));
  EXPECT_FALSE(platform::entryExists(dir.file("Data/missing.lxd")));
  EXPECT_FALSE(platform::entryExists(dir.file("NoSuchFolder/x")));
  EXPECT_FALSE(platform::entryExists(""));
  // A NUL inside the path makes it false rather than cutting it short at the existing Data folder.
  EXPECT_FALSE(platform::entryExists(dir.file("Data") + QChar(0) + "x"));
}

TEST(FileSystem, WholeFilesAreReadWrittenAndReplaced) {
  TempDir dir;
  const QString readOnly = dir.write("ro.png", "old");
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);
  EXPECT_EQ(platform::readWholeFile(dir.path() + "\\ro.png"), QByteArray("old"));
  // A missing file gives an empty optional, not empty bytes.
  EXPECT_FALSE(platform::readWholeFile(dir.file("missing")).has_value());

  // The file was made owner- and group-readable only (0440) above.
  EXPECT_TRUE(platform::writeWholeFile(readOnly, "new"));  // a read-only file is replaced too
  EXPECT_EQ(platform::readWholeFile(readOnly), QByteArray("new"));
  // 0440 with owner write added gives 0640, so group read survives the replacement.
  EXPECT_EQ(modeOf(readOnly), 0640u);  // its permissions kept, writable by its owner
  EXPECT_TRUE(platform::writeWholeFile(dir.path() + "\\fresh", "made"));
  EXPECT_EQ(platform::readWholeFile(dir.file("fresh")), QByteArray("made"));
  // No temporary file from either write is left beside the targets.
  EXPECT_EQ(suite::test::entriesBelow(dir.path(), QDir::AllEntries | QDir::Hidden), QStringList({"fresh", "ro.png"}));

  QString error;
  // The optional error text has to name the missing part of the path.
  EXPECT_FALSE(platform::writeWholeFile(dir.file("NoSuchFolder/x"), "x", &error));
  EXPECT_TRUE(error.contains("NoSuchFolder")) << error.toStdString();
}

// A save that fails half-way (here a file-size limit; a full disk is the same) reports the failure
// and leaves the old file whole, with no trace of the new one.
TEST(FileSystem, ASaveThatFailsHalfWayLeavesTheOldFile) {
  TempDir dir;
  const QByteArray old(3000, 'o');
  const QString path = dir.write("kept.bin", old);
  // Runs in a child process because limitFileSize limits the whole process. Writing 10000 bytes
  // past a 4096-byte limit fails, and the child exits with 1 when the failure is reported.
  const int result = suite::test::exitCodeInChild([&] {
    suite::test::limitFileSize(4096);
    return platform::writeWholeFile(path, QByteArray(10000, 'n')) ? 0 : 1;
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(platform::readWholeFile(path), old);
  // Only kept.bin is left, so the partly written new file was removed.
  EXPECT_EQ(suite::test::entriesBelow(dir.path(), QDir::AllEntries | QDir::Hidden), QStringList({"kept.bin"}));
}

// Points $XDG_RUNTIME_DIR at a folder of the test for its lifetime.
class RuntimeDir : public suite::test::EnvironmentSetting {
 public:
  explicit RuntimeDir(const QString& path) : EnvironmentSetting("XDG_RUNTIME_DIR", path) {}
};


TEST(TempPath, PrivateFolderIsMadeOnDemandAndEndsWithSlash) {
  TempDir dir;
  ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
  RuntimeDir runtime(dir.path());

  const QString folder = platform::privateTempFolder();
  EXPECT_EQ(folder, dir.path() + "/tavrel-suite/");
  EXPECT_EQ(modeOf(folder), 0700u);

  // Loosened permissions are tightened again.
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  EXPECT_EQ(platform::privateTempFolder(), folder);
  EXPECT_EQ(modeOf(folder), 0700u);

  char buffer[255];
  // Returns the number of bytes written. The 255-byte buffer holds the folder path.
  const unsigned n = platform::GetTempPathA(255, buffer);
  EXPECT_EQ(QByteArray(buffer, n), QFile::encodeName(folder));
  // A 4-byte buffer is too small, so the call returns 0 and leaves an empty string.
  EXPECT_EQ(platform::GetTempPathA(4, buffer), 0u);  // does not fit
  EXPECT_STREQ(buffer, "");
}

TEST(TempPath, RefusesAFolderItCannotTrust) {
  TempDir dir;
  ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
  RuntimeDir runtime(dir.path());

  // A symbolic link in the folder's place could point anywhere.
  TempDir elsewhere;
  // A symbolic link where the folder should be makes privateTempFolder return an empty string.
  QFile::link(elsewhere.path(), dir.file("tavrel-suite"));
  EXPECT_EQ(platform::privateTempFolder(), QString());

  // So could a file.
  QFile::remove(dir.file("tavrel-suite"));
  dir.write("tavrel-suite", "x");
  EXPECT_EQ(platform::privateTempFolder(), QString());
  // Filled beforehand so the test can see that a failed call clears the buffer.
  char buffer[255] = "junk";
  EXPECT_EQ(platform::GetTempPathA(255, buffer), 0u);
  EXPECT_STREQ(buffer, "");
}

TEST(TempPath, FallsBackToTheSystemFolderWithoutAUsableRuntimeFolder) {
  // A relative runtime path is not used. The folder then comes from the system temporary folder,
  // with a name starting "tavrel-suite-" and still owner-only.
  RuntimeDir runtime("relative/path");
  const QString folder = platform::privateTempFolder();
  EXPECT_TRUE(folder.contains("tavrel-suite-")) << folder.toStdString();
  EXPECT_TRUE(folder.endsWith('/'));
  EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(Events, DoEventsRunsTheHookEveryTimeAndHandlesPendingEvents) {
  int hookCalls = 0;
  platform::setYieldHook([&] { ++hookCalls; });
  bool fired = false;
  // A zero-delay timer posted before the loop starts.
  QTimer::singleShot(0, [&] { fired = true; });

  // However the calls are throttled, an event posted before a long loop is handled inside it.
  QElapsedTimer clock;
  clock.start();
  int calls = 0;
  // The 2000 ms bound keeps the test from hanging if the event is never handled.
  while (!fired && clock.elapsed() < 2000) {
    platform::DoEvents();
    ++calls;
  }
  // Cleared so later tests do not count into a local that is gone.
  platform::setYieldHook(nullptr);
  EXPECT_TRUE(fired);
  // One hook call for each DoEvents call, whatever throttling applies.
  EXPECT_EQ(hookCalls, calls);
}

TEST(Events, EndProgramGoesThroughTheEndHook) {
  struct Ended {
    int code;
  };
  platform::setEndHook([](int code) { throw Ended{code}; });
  try {
    platform::EndProgram(3);
    // Reached only if EndProgram returned instead of calling the hook.
    FAIL() << "EndProgram returned";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 3);
  }
  platform::setEndHook(nullptr);
}

}  // namespace
