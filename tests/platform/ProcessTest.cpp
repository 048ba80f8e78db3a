// SPDX-License-Identifier: MIT
// Starting programs without a shell, and waiting for one while events are handled.
#include "platform/Events.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace suite::test {
namespace {

// Each test gets a fresh TempDir, and every script it makes logs to the same args.log in that
// folder.
class ProcessTest : public ::testing::Test {
 protected:
  // A script that writes its arguments, one a line, to `log` and exits with `exitCode`.
  QString script(const QString& relative, int exitCode = 0, const QByteArray& before = {}) {
    // The script writes to "args.log.<pid>" and then renames it, so args.log appears only when
    // complete and loggedArguments never reads half a list; the log path sits inside single quotes
    // and must hold none itself.
    const QString path = dir_.write(relative, "#!/bin/sh\n" + before + "\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                                  log().toUtf8() + "'.$$\nmv '" + log().toUtf8() + "'.$$ '" +
                                                  log().toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n");
    // Without the owner's execute bit the script would fail to start, just as plain.txt does
    // below.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  QString log() const { return dir_.file("args.log"); }
  // Polls every 10 ms until the log exists or patienceMs runs out; with 0 it checks only once, and
  // "<no log>" makes the comparison fail with a readable value.
  QStringList loggedArguments(int patienceMs = 5000) const {
    QDeadlineTimer deadline(patienceMs);
    while (!QFile::exists(log()) && !deadline.hasExpired()) QThread::msleep(10);
    QFile file(log());
    if (!file.open(QIODevice::ReadOnly)) return {"<no log>"};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Every argument ends in '\n', so the split leaves one empty last entry: "a\n\nb\n" gives
    // {"a", "", "b", ""}, then {"a", "", "b"}, which keeps the empty argument.
    lines.removeLast();
    return lines;
  }
  // Clears the hook so that a lambda capturing a finished test's locals is never called
  // afterwards.
  void TearDown() override { platform::setYieldHook({}); }

  TempDir dir_;
};

// A shell would split, expand or glob most of these; "" checks that empty arguments survive, and
// "汉字" checks non-ASCII text.
const QStringList kAwkwardArguments = {"two words", "", "\"quoted\"", "$HOME", "a;b|c", "*", "汉字"};

TEST_F(ProcessTest, StartedProgramGetsEachArgumentUnchanged) {
  const QString program = script("folder with blanks/prog");
  EXPECT_GT(platform::startProgram(QString(program).replace("/folder with blanks/", "\\folder with blanks\\"),
                                   kAwkwardArguments),
            0);
  EXPECT_EQ(loggedArguments(), kAwkwardArguments);
}

TEST_F(ProcessTest, ProgramThatCannotRunIsNotStarted) {
  dir_.write("plain.txt", "not a program");
  // Missing, not executable and a folder: each must fail to start and give no exit code.
  for (const QString& path : {dir_.file("missing"), dir_.file("plain.txt"), dir_.path()}) {
    EXPECT_EQ(platform::startProgram(path, {}), 0) << path.toStdString();
    EXPECT_EQ(platform::runProgramAndWait(path, {}), std::nullopt) << path.toStdString();
  }
}

TEST_F(ProcessTest, WaitReturnsTheExitCodeAfterTheProgramEnded) {
  const QString program = script("prog", 3, "sleep 0.2");
  int yields = 0;
  platform::setYieldHook([&] { ++yields; });
  EXPECT_EQ(platform::runProgramAndWait(program, kAwkwardArguments), 3);
  // With patience 0 the log must already exist, which proves the program had ended before the wait
  // returned.
  EXPECT_EQ(loggedArguments(0), kAwkwardArguments);  // ended before the wait returned
  EXPECT_GE(yields, 1);
}

TEST_F(ProcessTest, EventsAreHandledWhileWaiting) {
  const QString program = script("prog", 0, "sleep 0.5");
  bool handled = false;
  // The timer can fire only if events are handled during the wait, which lasts 0.5 s, well beyond
  // its 50 ms.
  QTimer::singleShot(50, [&] { handled = true; });
  EXPECT_EQ(platform::runProgramAndWait(program, {}), 0);
  EXPECT_TRUE(handled);
}

}  // namespace
}  // namespace suite::test
