// Starts the real dictionary twice: the second start must bring the first one's window to the
// front and end without a window of its own.
#include "DataFilesFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using suite::test::DataFilesFolder;
using suite::test::TempDir;

constexpr int kPatienceMs = 15000;

// Waits until `ready` holds or the patience runs out.
template <typename Ready>
bool waitFor(Ready ready) {
  for (int waited = 0; waited < kPatienceMs; waited += 50) {
    if (ready()) return true;
    QThread::msleep(50);
  }
  return ready();
}

// A virtual X screen for the test's lifetime, when Xvfb is installed.
class VirtualScreen {
 public:
  VirtualScreen() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) return;
    server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (server_.waitForReadyRead(kPatienceMs)) display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
  }
  ~VirtualScreen() {
    server_.kill();
    server_.waitForFinished();
  }
  bool available() const { return !display_.isEmpty(); }
  QString display() const { return display_; }

  // Runs an X client on this screen and returns what it printed.
  QString run(const QString& program, const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(kPatienceMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }

 private:
  QProcess server_;
  QString display_;
};

class Program {
 public:
  Program(const QString& exe, const QProcessEnvironment& env, const QStringList& args = {}) {
    process_.setProcessEnvironment(env);
    process_.start(exe, args);
    process_.waitForStarted();
  }
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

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
