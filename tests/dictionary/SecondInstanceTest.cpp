// SPDX-License-Identifier: MIT
// Starts the real dictionary twice: the second start must bring the first one's window to the
// front and end without a window of its own.
#include "DataFilesFixture.h"
#include "support/XSession.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using suite::test::DataFilesFolder;
using suite::test::TempDir;
using suite::test::Program;
using suite::test::VirtualScreen;
using suite::test::kPatienceMs;
using suite::test::waitFor;

TEST(SecondInstance, BringsTheFirstWindowToTheFrontAndEnds) {
  DataFilesFolder folder;
  const QString exe = folder.file("Tavrel");
  ASSERT_TRUE(QFile::copy(TAVREL_EXE, exe));

  TempDir runtime;
  ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
  VirtualScreen screen;

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  if (screen.available()) {
    env.insert("DISPLAY", screen.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
  } else {
    env.insert("QT_QPA_PLATFORM", "offscreen");
  }

  Program first(exe, env);
  const QString socket = runtime.file("tavrel-suite/instance-Tavrel.sock");
  ASSERT_TRUE(waitFor([&] { return QFile::exists(socket); })) << "the first instance never listened";

  // Window ids as xwininfo prints them, and whether `upper` lies above `lower` on the screen.
  const auto hexId = [](const QString& decimal) {
    return "0x" + QString::number(decimal.section('\n', 0, 0).toULongLong(), 16);
  };
  const auto isAbove = [&](const QString& upper, const QString& lower) {
    // xwininfo lists the children of the root window from the top of the stack down.
    const QString tree = screen.run("xwininfo", {"-root", "-children"});
    const qsizetype u = tree.indexOf(upper + ' '), l = tree.indexOf(lower + ' ');
    return u >= 0 && l >= 0 && u < l;
  };

  QString firstWindow, otherWindow;
  std::unique_ptr<Program> other;
  if (screen.available()) {
    ASSERT_TRUE(waitFor([&] {
      firstWindow = screen.run("xdotool", {"search", "--onlyvisible", "--name", "^Tavrel$"});
      return !firstWindow.isEmpty();
    }));
    firstWindow = hexId(firstWindow);
    // Another program's window comes on top, as when the user went on with something else.
    QProcessEnvironment xenv = QProcessEnvironment::systemEnvironment();
    xenv.insert("DISPLAY", screen.display());
    other = std::make_unique<Program>("xmessage", xenv,
                                      QStringList{"-name", "other", "-geometry", "800x600+0+0", "x"});
    ASSERT_TRUE(waitFor([&] {
      otherWindow = screen.run("xdotool", {"search", "--onlyvisible", "--classname", "other"});
      return !otherWindow.isEmpty();
    }));
    otherWindow = hexId(otherWindow);
    ASSERT_TRUE(isAbove(otherWindow, firstWindow));
  }

  Program second(exe, env);
  ASSERT_TRUE(second.process().waitForFinished(kPatienceMs)) << "the second instance did not end";
  EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process().exitCode(), 0);
  EXPECT_EQ(first.process().state(), QProcess::Running);

  if (screen.available()) {
    // Still one window, and it is in front again.
    EXPECT_EQ(hexId(screen.run("xdotool", {"search", "--onlyvisible", "--name", "^Tavrel$"})), firstWindow);
    EXPECT_TRUE(waitFor([&] { return isAbove(firstWindow, otherWindow); }));
  }
}

}  // namespace
