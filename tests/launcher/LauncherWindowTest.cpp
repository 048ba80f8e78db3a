// SPDX-License-Identifier: MIT
// The launcher window: its stored layout, and whole runs of its load handler with scripted
// message boxes, a fake installer and a temporary system folder. A run ends the process, so each
// run happens in a child process; the child reports what the bar went through on its way out.
#include "LauncherFixture.h"

#include "controls/button/ctlAButton.h"
#include "controls/progressbar/ctlProgressBar.h"
#include "launcher/frmMain.h"
#include "launcher/mdlVariables.h"
#include "platform/Events.h"
#include "platform/controls/Label.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QFont>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace suite::test {
namespace {

using Oskent::frmMain;
using platform::testing::ScriptedMessageBoxes;

class LauncherWindowTest : public LauncherFixture {
 protected:
  void SetUp() override {
    LauncherFixture::SetUp();
    GTEST_FLAG_SET(death_test_style, "fast");  // the child keeps this fixture's folders
    writeOptions("[Setup]\r\nCount=2\r\nName1=A\r\nPath1=Setup\\a.inf\r\nConditions1=a.ok\r\n"
                 "Name2=B\r\nPath2=Setup\\b.inf\r\nConditions2=b.ok\r\n"
                 "[Settings]\r\nApplication=App\\Main.exe\r\n");
    touchLauncherFile("Setup/a.inf");
    touchLauncherFile("Setup/b.inf");
    writeProgram("App/Main.exe");
    ASSERT_TRUE(Oskent::mdlVariables::LoadStarterTexts());
  }
};

// Runs the window's load handler in the child process. Every change of the bar is recorded as
// "Key=value"; when the launcher ends, the record, the boxes shown and the action `onEnd` adds
// are written to standard error as one line and the child exits with the launcher's code.
// `duringInstall` runs once, shortly after the first installer has started.
void runWindow(ScriptedMessageBoxes& boxes, std::function<void(frmMain&)> duringInstall = {}) {
  static frmMain* window = new frmMain;
  static QStringList record;
  ctlProgressBar* bar = window->pgbProcess();
  bar->setPropertyChangedHandler([bar](const QString& key) {
    if (key == u"Max") record << QStringLiteral("Max=%1").arg(bar->Max());
    if (key == u"Value") record << QStringLiteral("Value=%1").arg(bar->value());
    if (key == u"Text") record << QStringLiteral("Text=") + bar->Text();
    if (key == u"Theme") record << QStringLiteral("Theme=%1").arg(bar->Theme());
  });
  static bool scheduled = false;
  platform::setYieldHook([bar, duringInstall] {
    if (scheduled || !duringInstall || bar->Text() != u"Installing A") return;
    scheduled = true;
    QTimer::singleShot(50, [duringInstall] { duringInstall(*window); });
  });
  platform::setEndHook([&boxes](int code) {
    QStringList shown;
    for (const auto& box : boxes.shown()) shown << QStringLiteral("%1/%2/%3").arg(box.text, box.title).arg(box.style);
    std::fprintf(stderr, "record: %s | boxes: %s | label: %s | button: %s | visible: %d | finished: %d\n",
                 qPrintable(record.join(u", ")), qPrintable(shown.join(u", ")),
                 qPrintable(window->lblMessage()->Caption()), qPrintable(window->cmdCancel()->Caption()),
                 int(window->stored().form().isVisible()), int(window->RunFinished()));
    std::fflush(stderr);
    std::_Exit(code);
  });
  window->Form_Load();
  std::_Exit(99);  // the load handler never returns: it ends the launcher
}

TEST_F(LauncherWindowTest, WindowAndControlsArePlacedAsTheStoredFormSays) {
  frmMain window;
  EXPECT_TRUE(window.stored().problems().isEmpty()) << window.stored().problems().join(u"; ").toStdString();
  QWidget* form = window.stored().form().widget();
  EXPECT_EQ(form->size(), QSize(497, 153));
  EXPECT_EQ(form->font().family(), "Fixedsys");
  EXPECT_EQ(form->font().pixelSize(), 16);  // 12 points at 96 dots per inch, as the drawn controls size it
  EXPECT_FALSE(form->windowIcon().isNull());
  ASSERT_TRUE(window.lblMessage() && window.pgbProcess() && window.cmdCancel());
  EXPECT_EQ(window.lblMessage()->widget()->geometry(), QRect(48, 24, 401, 17));
  EXPECT_EQ(window.pgbProcess()->widget()->geometry(), QRect(48, 48, 401, 25));
  EXPECT_EQ(window.cmdCancel()->widget()->geometry(), QRect(184, 80, 129, 49));

  const ctlProgressBar& bar = *window.pgbProcess();
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(bar.Theme(), 3);
  EXPECT_EQ(bar.Text(), "*");
  EXPECT_EQ(bar.TextEffect(), 5);
  EXPECT_EQ(bar.TextFont().name, "Fixedsys");
  EXPECT_EQ(bar.TextFont().charset, 134);
  const ctlAButton& button = *window.cmdCancel();
  EXPECT_EQ(button.Caption(), "*");
  EXPECT_EQ(button.ButtonType(), 8);
  EXPECT_EQ(button.ColorScheme(), 2);
  EXPECT_EQ(button.BackColor(), 16053492u);
  EXPECT_EQ(button.BackOver(), 16053492u);
  EXPECT_TRUE(button.Font().bold);
  EXPECT_EQ(button.Font().size, 12);
}

TEST_F(LauncherWindowTest, RunOfTwoComponentsShowsEachOnTheBarAndClosesWithoutAQuestion) {
  writeInstaller();
  ScriptedMessageBoxes boxes;
  EXPECT_EXIT(runWindow(boxes), ::testing::ExitedWithCode(0),
              "record: Text=Waiting, Theme=[1-9], Max=3, Value=1, Text=Installing A, Value=2, Text=Installing B, "
              "Value=3, Text=Starting Main.exe \\| boxes:  \\| label: Loading \\| button: Cancel \\| visible: 1 "
              "\\| finished: 1");
  EXPECT_EQ(installerStarts(), 2);
  ASSERT_EQ(installerCalls().size(), 2);
  EXPECT_EQ(installerCalls()[1].last(), launcherPath("Setup\\b.inf"));
  EXPECT_TRUE(programArguments().has_value());
}

TEST_F(LauncherWindowTest, QuitAnsweredNoDuringAnInstallerLetsTheRunGoOn) {
  writeInstaller("sleep 0.5");
  ScriptedMessageBoxes boxes;
  boxes.answer({platform::vbNo});
  // The close box, while the first installer runs.
  EXPECT_EXIT(runWindow(boxes, [](frmMain& window) { window.stored().form().widget()->close(); }),
              ::testing::ExitedWithCode(0),
              "record: Text=Waiting, Theme=[1-9], Max=3, Value=1, Text=Installing A, Value=2, Text=Installing B, "
              "Value=3, Text=Starting Main.exe \\| boxes: Quit\\?/Alert/292 \\| .* \\| visible: 1 \\| finished: 1");
  EXPECT_EQ(installerStarts(), 2);
  EXPECT_EQ(installerCalls().size(), 2);
  EXPECT_TRUE(programArguments().has_value());
}

TEST_F(LauncherWindowTest, QuitAnsweredYesDuringAnInstallerEndsAtOnce) {
  writeInstaller("sleep 0.5");
  ScriptedMessageBoxes boxes;
  boxes.answer({platform::vbYes});
  // The Cancel button, while the first installer runs.
  EXPECT_EXIT(runWindow(boxes, [](frmMain& window) { window.cmdCancel()->events.Click(); }),
              ::testing::ExitedWithCode(0),
              "record: Text=Waiting, Theme=[1-9], Max=3, Value=1, Text=Installing A \\| boxes: Quit\\?/Alert/292 "
              "\\| .* \\| finished: 0");
  // The installer goes on by itself and finishes; nothing starts after it.
  EXPECT_TRUE(QTest::qWaitFor([this] { return installerCalls().size() == 1; }, 5000));
  EXPECT_EQ(installerStarts(), 1);
  EXPECT_FALSE(programArguments(200).has_value());
}

}  // namespace
}  // namespace suite::test
