// SPDX-License-Identifier: MIT
// Look-ups from the command line on a private X screen: `Tavrel 你好` starts the dictionary with
// the look-up made; later starts hand theirs to the running window and end, and that window
// shows the page, the text in its box and the result, or the page's own message for bad input.
// `Tavrel --selection` looks up what another program selected. Skipped where Xvfb or xdotool is
// missing; the selection case where xclip is.
#include "DataFilesFixture.h"
#include "LexiconFiles.h"
#include "support/ScreenWindow.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace suite::test;

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(QFile::copy(TAVREL_EXE, folder.file("Tavrel")));
    QFile::copy(QFileInfo(TAVREL_EXE).dir().filePath("fonts.conf"), folder.file("fonts.conf"));
    folder.dir().write("Data\\Base3.lxd", englishRecord("apple", "n.", "苹果", "fruit"));
    folder.dir().write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=hello\r\n词=word\r\n"));
    folder.dir().write("HTML\\English.htm", "<h1>%1</h1><p>%3</p>");
    folder.dir().write("HTML\\CE.htm", "<h1>%1</h1><p>%2</p>");
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("DISPLAY", screen.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
  }

  // Starts the dictionary with `args` and waits until it ends; its exit code, or -1.
  int runToEnd(const QStringList& args) {
    Program later(folder.file("Tavrel"), env, args);
    if (!later.process().waitForFinished(kPatienceMs)) return -1;
    return later.process().exitStatus() == QProcess::NormalExit ? later.process().exitCode() : -1;
  }

  QString resultPage(const QString& name) const {
    QFile file(runtime.file("tavrel-suite/" + name));
    return file.open(QIODevice::ReadOnly) ? platform::fromAnsi(file.readAll()) : QString();
  }
  bool resultShown(const QString& name, const QString& text) const {
    return waitFor([&] { return resultPage(name).contains(text); });
  }
  // Whether a message box is up: the window's only other top-level windows.
  bool boxShown() const { return screen.findWindow("^(警告|提示)$") != QString(); }

  VirtualScreen screen;
  DataFilesFolder folder;
  TempDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  ScreenWindow window{screen, QStringLiteral("Tavrel")};
};

TEST_F(CommandLine, FirstStartLooksUpAndLaterStartsHandTheirsToTheRunningWindow) {
  Program first(folder.file("Tavrel"), env, {"你好"});
  ASSERT_TRUE(window.appear()) << "the window never appeared";
  EXPECT_TRUE(resultShown("你好", "hello")) << "the first start did not look its text up";

  // Later starts: the running window looks their text up on the page for its script.
  const struct {
    QStringList args;
    QString page, text;
  } found[] = {
      {{"词"}, "词", "word"},
      {{"apple"}, "apple", "苹果"},
      {{"--lookup", "  Apple "}, "apple", "苹果"},  // trimmed as typed text is; the page is the record's
      {{"-platform", "xcb", "--", "你好"}, "你好", "hello"},
  };
  for (const auto& c : found) {
    QFile::remove(runtime.file("tavrel-suite/" + c.page));
    EXPECT_EQ(runToEnd(c.args), 0) << c.args.join(' ').toStdString();
    EXPECT_TRUE(resultShown(c.page, c.text)) << c.args.join(' ').toStdString();
    EXPECT_FALSE(boxShown()) << c.args.join(' ').toStdString();
  }

  // Bad input gets the page's own message in the running window, never a crash.
  const struct {
    QStringList args;
    QString boxTitle;
  } bad[] = {
      {{"--lookup", ""}, "警告"},             // nothing to look up
      {{"   "}, "警告"},                      // only blanks
      {{"😀"}, "提示"},                       // outside the code page: not in the dictionary
      {{QString(5000, u'词')}, "提示"},        // cut to the box's length: not found
      {{"--lookup", "\n\t"}, "警告"},         // line breaks and tabs: the box leaves them out
      {{"--lookup", "\x01\x7f"}, "提示"},      // control characters: not in the dictionary
  };
  for (const auto& c : bad) {
    EXPECT_EQ(runToEnd(c.args), 0);
    window.answerBox(c.boxTitle);
    EXPECT_EQ(first.process().state(), QProcess::Running);
  }
  EXPECT_EQ(screen.findWindow("^Tavrel$"), window.id()) << "a second window appeared";
}

TEST_F(CommandLine, SelectionIsLookedUpFromThePrimarySelectionsFirstLine) {
  const QString xclip = QStandardPaths::findExecutable("xclip");
  if (xclip.isEmpty()) GTEST_SKIP() << "xclip is not installed";
  Program first(folder.file("Tavrel"), env);
  ASSERT_TRUE(window.appear()) << "the window never appeared";

  QProcessEnvironment xenv = QProcessEnvironment::systemEnvironment();
  xenv.insert("DISPLAY", screen.display());
  // Another program owns the primary selection: blanks and lines around the word.
  Program owner(xclip, xenv, {"-selection", "primary", "-quiet"});
  owner.process().write(QStringLiteral(" \n  apple \nsecond line\n").toUtf8());
  owner.process().waitForBytesWritten();
  owner.process().closeWriteChannel();
  ASSERT_TRUE(waitFor([&] { return screen.run(xclip, {"-selection", "primary", "-o"}).contains("apple"); }));

  EXPECT_EQ(runToEnd({"--selection"}), 0);
  EXPECT_TRUE(resultShown("apple", "苹果"));
  EXPECT_FALSE(boxShown());
}

}  // namespace
