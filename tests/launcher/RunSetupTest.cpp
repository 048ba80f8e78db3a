// SPDX-License-Identifier: MIT
// The set-up run: the installer check, the components, the bar, and the program started at the end.
#include "LauncherFixture.h"

#include "launcher/RunSetup.h"
#include "launcher/WindowRules.h"
#include "launcher/mdlSetup.h"
#include "launcher/mdlVariables.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/EnvironmentSetting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <clocale>
#include <string>

namespace suite::test {
namespace {

using platform::testing::ScriptedMessageBoxes;

// Fixture that runs the set-up routine against a recording bar and scripted message boxes; tests
// write Options.ini and the launcher-folder files they need, then call run().
class RunSetupTest : public LauncherFixture {
 protected:
  // Options.ini with the Starter texts, `setup` as the [Setup] section and Application=App\Main.exe.
  void writeRun(const QString& setup, const QString& application = "App\\Main.exe") {
    // The [Setup] text goes in as given, so an empty `setup` leaves the section with no keys at
    // all; the Count table uses this for its "no Count key" row.
    writeOptions("[Setup]\r\n" + setup + "\r\n[Settings]\r\nApplication=" + application + "\r\n");
    // The texts are loaded again from the file just written, so bar texts such as "Installing %1"
    // come from it; a failed ASSERT here returns only from writeRun, and the caller carries on.
    ASSERT_TRUE(Oskent::mdlVariables::LoadStarterTexts());
  }
  // Two components "A" and "B" with INF files in the launcher folder; markers a.ok and b.ok.
  void writeTwoComponents() {
    // Component 1's path has a space and a subfolder, and component 2's marker lies in a subfolder
    // of the system folder; both paths use backslashes.
    writeRun("Count=2\r\nName1=A\r\nPath1=Setup\\A dir\\a.inf\r\nConditions1=a.ok\r\n"
             "Name2=B\r\nPath2=Setup\\b.inf\r\nConditions2=sub\\b.ok\r\n");
    // Empty INF files are enough, because the tests check only that they exist and which paths the
    // installer is called with.
    touchLauncherFile("Setup/A dir/a.inf");
    touchLauncherFile("Setup/b.inf");
  }
  // RunSetup changes bar_ directly; the changes are recorded as strings such as "Max=3", "value=1"
  // and "Text=Installing A".
  void run() { Oskent::RunSetup(bar_); }

  RecordingBar bar_;
  // Message boxes shown during a test are recorded here and answered from the script that answer()
  // and whileOpen() set.
  ScriptedMessageBoxes boxes_;
};

// Max is Count plus one and the number of component steps is Count itself, both rounded half to
// even, with a last step to Max before the start: for "1.5", 2.5 gives Max=2 and 1.5 gives two
// steps, so value=1, value=2, then value=2 again.
TEST_F(RunSetupTest, CountTextsGiveMaxAndComponentSteps) {
  writeInstaller();
  writeProgram("App/Main.exe");
  const struct {
    const char* count;  // nullptr: no Count key
    QStringList expected;
  } cases[] = {
      {"0", {"Max=1", "value=1"}},
      {"", {"Max=1", "value=1"}},
      {nullptr, {"Max=1", "value=1"}},
      {"abc", {"Max=1", "value=1"}},
      {"2x", {"Max=1", "value=1"}},
      {"-3", {"Max=1", "value=1"}},  // Max -2 is kept at 1 by the bar
      {"2.5", {"Max=4", "value=1", "value=2", "value=4"}},  // 3.5 rounds to 4, 2.5 to 2
      {"1.5", {"Max=2", "value=1", "value=2", "value=2"}},  // 2.5 rounds to 2, 1.5 to 2
      {"+0.3e1", {"Max=4", "value=1", "value=2", "value=3", "value=4"}},
      {"1e400", {"value=100"}},  // too large for the bar: neither Max nor a component step
  };
  for (const auto& c : cases) {
    // The bar is reset for each case so that the filter sees only this run, while the boxes and
    // the installer log are kept, so the checks after the loop cover all ten runs.
    bar_ = RecordingBar();
    // nullptr yields an empty [Setup] section, which is the row without a Count key.
    writeRun(c.count ? QStringLiteral("Count=") + c.count : QString());
    run();
    // Text changes are dropped, and the Max and value changes stay in their order.
    QStringList values = bar_.changes.filter(QRegularExpression("^(Max|value)="));
    EXPECT_EQ(values, c.expected) << (c.count ? c.count : "(none)");
    // Whatever Count says, every run reaches the start step, and its text names the program.
    EXPECT_EQ(bar_.changes.last(), "Text=Starting Main.exe");
  }
  EXPECT_TRUE(boxes_.shown().isEmpty());
  EXPECT_TRUE(installerCalls().isEmpty());  // every component lacks its keys
  EXPECT_TRUE(programArguments().has_value());
}

// A German locale, whose decimal separator is a comma, made from the system's locale sources into
// a folder of the test; the C library's locale is set back afterwards.
class GermanLocale {
 public:
  // Passing nullptr to setlocale only queries, so saved_ holds the C library's locale name from
  // before anything below changes it.
  GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    QProcess localedef;
    // localedef compiles de_DE with UTF-8 into the temporary folder; its result is not checked
    // here, and a failure shows later through active().
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", dir_.file("de_DE.UTF-8")});
    localedef.waitForFinished(60000);
    // LOCPATH makes glibc look for locales in the temporary folder, so setlocale can find the one
    // just made.
    qputenv("LOCPATH", QFile::encodeName(dir_.path()));
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  // The destructor body runs before the members are destroyed, so the locale is set back before
  // dir_ removes the files it was loaded from.
  ~GermanLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  // setlocale can succeed with a locale that still uses a point, so the decimal point itself is
  // checked as well; without that check, the test below would prove nothing.
  bool active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }

 private:
  TempDir dir_;
  std::string saved_;
  suite::test::EnvironmentSetting localePath_{"LOCPATH"};
  bool active_ = false;
};

// Under a comma locale, Count is still read with a point: "0.6" gives one install, "1.5" and "2.5"
// give two (half to even), and "1,5" is not a number, so it installs nothing.
TEST_F(RunSetupTest, CountIsReadWithAPointInEveryLocale) {
  GermanLocale german;
  ASSERT_TRUE(german.active()) << "de_DE.UTF-8 could not be made with localedef (Debian package locales)";
  writeInstaller();
  writeProgram("App/Main.exe");
  const struct {
    const char* count;
    int installs;
  } cases[] = {{"0.6", 1}, {"1.5", 2}, {"2.5", 2}, {"1,5", 0}};
  for (const auto& c : cases) {
    // Removing the log makes installerCalls() count only this case's installs.
    QFile::remove(systemFolder() + "/installer.log");
    writeRun(QStringLiteral("Count=%1\r\nName1=A\r\nPath1=a.inf\r\nConditions1=a.ok\r\n"
                            "Name2=B\r\nPath2=a.inf\r\nConditions2=b.ok\r\n").arg(c.count));
    // Both components share a.inf, and neither marker exists, so each counted component runs the
    // installer.
    touchLauncherFile("a.inf");
    run();
    EXPECT_EQ(installerCalls().size(), c.installs) << c.count;
  }
}

// Both markers exist, one of them in a subfolder, so no installer starts, yet the bar still steps
// through and names each component.
TEST_F(RunSetupTest, ComponentsPresentRunNoInstaller) {
  writeInstaller();
  writeTwoComponents();
  touchSystemFile("a.ok");
  touchSystemFile("sub/b.ok");
  run();
  EXPECT_EQ(bar_.changes, QStringList({"Max=3", "value=1", "Text=Installing A", "value=2", "Text=Installing B",
                                        "value=3", "Text=Starting Main.exe"}));
  // installerStarts() also counts installers that never finished, as the Yes test below shows, so
  // zero here means none was even launched.
  EXPECT_EQ(installerStarts(), 0);
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(RunSetupTest, MissingComponentsAreInstalledOneAtATimeWithTheirPaths) {
  // The installer takes a while; the bar shows its component all the time.
  writeInstaller("sleep 0.2");
  writeTwoComponents();
  writeProgram("App/Main.exe");
  // At each yield: how many installers have finished, and the bar's last change.
  QStringList barWhileInstalling;
  // The hook runs inside the routine's wait, so recording the bar there shows what it displays
  // during an installation, not only after it.
  platform::setYieldHook([&] {
    barWhileInstalling << QString::number(installerCalls().size()) + ": " + bar_.changes.last();
  });
  run();

  const QList<QStringList> calls = installerCalls();
  ASSERT_EQ(calls.size(), 2);
  // launcherPath builds the expected absolute INF path from the launcher folder, and the path with
  // a space arrives as one argument.
  EXPECT_EQ(calls[0], QStringList({"SetupAPI,InstallHinfSection", "DefaultInstall", "132",
                                   launcherPath("Setup\\A dir\\a.inf")}));
  EXPECT_EQ(calls[1], QStringList({"SetupAPI,InstallHinfSection", "DefaultInstall", "132",
                                   launcherPath("Setup\\b.inf")}));
  EXPECT_EQ(bar_.changes, QStringList({"Max=3", "value=1", "Text=Installing A", "value=2", "Text=Installing B",
                                        "value=3", "Text=Starting Main.exe"}));
  // "0:" means no installer had yet finished while A was shown, and "1:" means A's had finished
  // while B's ran.
  EXPECT_TRUE(barWhileInstalling.contains("0: Text=Installing A"));
  EXPECT_TRUE(barWhileInstalling.contains("1: Text=Installing B"));
  EXPECT_TRUE(programArguments().has_value());
}

// Component 2 has no Name, and component 3's Conditions is "<NULL>", which counts as missing; both
// are skipped without a box but keep their bar steps, and Max is Count 3 plus one.
TEST_F(RunSetupTest, ComponentWithAMissingKeyIsPassedOverSilently) {
  writeInstaller();
  writeRun("Count=3\r\nName1=A\r\nPath1=a.inf\r\nConditions1=a.ok\r\n"
           "Path2=b.inf\r\nConditions2=b.ok\r\n"
           "Name3=C\r\nPath3=c.inf\r\nConditions3=<NULL>\r\n"
           "Name4=D\r\nPath4=d.inf\r\nConditions4=d.ok\r\n");
  touchLauncherFile("a.inf");
  touchLauncherFile("b.inf");
  touchLauncherFile("c.inf");
  touchLauncherFile("d.inf");
  run();
  EXPECT_EQ(bar_.changes, QStringList({"Max=4", "value=1", "Text=Installing A", "value=2", "value=3", "value=4",
                                        "Text=Starting Main.exe"}));
  ASSERT_EQ(installerCalls().size(), 1);  // component 4 lies above Count
  EXPECT_EQ(installerCalls()[0].last(), launcherPath("a.inf"));
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

// The INF file is checked before the marker: A's marker exists, yet its missing INF file is still
// reported.
TEST_F(RunSetupTest, MissingInfFileIsReportedEvenWhenTheComponentIsPresent) {
  writeInstaller();
  writeRun("Count=2\r\nName1=A\r\nPath1=Setup\\a.inf\r\nConditions1=a.ok\r\n"
           "Name2=B\r\nPath2=b.inf\r\nConditions2=b.ok\r\n");
  touchSystemFile("a.ok");
  touchLauncherFile("b.inf");
  writeProgram("App/Main.exe");
  run();
  ASSERT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(boxes_.shown()[0].text, "No INF file " + launcherPath("Setup\\a.inf"));
  EXPECT_EQ(boxes_.shown()[0].title, "Error");
  EXPECT_EQ(boxes_.shown()[0].style, 16);
  ASSERT_EQ(installerCalls().size(), 1);  // the run went on with B
  EXPECT_EQ(installerCalls()[0].last(), launcherPath("b.inf"));
  EXPECT_TRUE(programArguments().has_value());
}

// With no installer in the system folder, the routine asks again until Abort; each Ignore is
// followed by a second box before the question returns, and nothing is installed or started.
TEST_F(RunSetupTest, MissingInstallerAsksUntilAbortRetryOrFound) {
  writeTwoComponents();
  writeProgram("App/Main.exe");
  // The box text joins the system folder and the installer's name with a backslash.
  const QString installer = systemFolder() + "\\RunDll32.exe";
  const struct {
    const char* what;
    std::initializer_list<platform::MsgBoxResult> answers;
    QList<int> styles;  // of the boxes shown, in order
  } cases[] = {
      {"abort", {platform::vbAbort}, {50}},
      {"retry, abort", {platform::vbRetry, platform::vbAbort}, {50, 50}},
      {"ignore, ignore, abort",
       {platform::vbIgnore, platform::vbOK, platform::vbIgnore, platform::vbOK, platform::vbAbort},
       {50, 16, 50, 16, 50}},
  };
  for (const auto& c : cases) {
    // A script for each case, so shown() lists only the boxes of this case's run.
    ScriptedMessageBoxes boxes;
    boxes.answer(c.answers);
    bar_.changes.clear();
    run();
    QList<int> styles;
    for (const auto& box : boxes.shown()) {
      styles << box.style;
      EXPECT_EQ(box.title, "Error");
      EXPECT_EQ(box.text, box.style == 50 ? "No installer at " + installer : "Cannot go on without it");
    }
    EXPECT_EQ(styles, c.styles) << c.what;
    EXPECT_EQ(bar_.changes, QStringList({"Max=3"})) << c.what;  // nothing installed, nothing started
  }
  EXPECT_FALSE(programArguments(300).has_value());
}

TEST_F(RunSetupTest, RetryFindsAnInstallerPutInPlaceMeanwhile) {
  writeTwoComponents();
  boxes_.answer({platform::vbRetry});
  // whileOpen acts while the box is up, as if the user put the installer in place before pressing
  // Retry; the next check finds it, and both components install.
  boxes_.whileOpen([this](const platform::MessageBoxRequest&) { writeInstaller(); });
  run();
  EXPECT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(installerCalls().size(), 2);
}

TEST_F(RunSetupTest, ProgramGetsTheLauncherArgumentsOneByOne) {
  writeInstaller();
  writeProgram("bin/Main.exe");
  // The third list holds a space, an empty argument, a quote and shell characters; each must
  // arrive unchanged and separate, with no word splitting or expansion.
  const QList<QStringList> argumentLists = {{}, {"/x", "y"}, {"two words", "", "quote\"s", "$HOME;*"}};
  for (const QStringList& arguments : argumentLists) {
    // Removing program.log leaves programArguments() to this case's start.
    QFile::remove(dir_.file("program.log"));
    platform::setProgramArguments(arguments);
    writeRun("Count=0", "bin\\Main.exe");
    run();
    EXPECT_EQ(bar_.changes.last(), "Text=Starting Main.exe");
    EXPECT_EQ(programArguments(), arguments);
  }
}

// An empty Application, a program that is not there and "<Null>" all start nothing and show no
// box, and the bar names the value as written.
TEST_F(RunSetupTest, NoProgramIsStartedForAnEmptyOrMissingApplication) {
  writeInstaller();
  writeProgram("Main.exe");
  for (const QString& application : {QString(), QStringLiteral("Other.exe"), QStringLiteral("<Null>")}) {
    writeRun("Count=0", application);
    run();
    EXPECT_EQ(bar_.changes.last(), "Text=Starting " + application);
  }
  EXPECT_FALSE(programArguments(300).has_value());
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(RunSetupTest, PathsComeFromTheLauncherFolderNotTheCurrentOne) {
  writeInstaller();
  writeTwoComponents();
  writeProgram("App/Main.exe");
  const QString previous = QDir::currentPath();
  // The current folder is an empty one elsewhere, so the INF paths and the program resolve only if
  // they are taken from the launcher folder.
  QDir::setCurrent(dir_.mkdir("elsewhere"));
  run();
  // The current folder is set back before the checks, so later tests do not inherit it.
  QDir::setCurrent(previous);
  EXPECT_EQ(installerCalls().size(), 2);
  EXPECT_TRUE(programArguments().has_value());
}

// The quit question while an installer runs: No lets the run go on, Yes ends it there.
struct Ended {
  int code;
};

class QuitDuringInstallTest : public RunSetupTest {
 protected:
  void SetUp() override {
    RunSetupTest::SetUp();
    writeInstaller("sleep 0.3");
    writeTwoComponents();
    writeProgram("App/Main.exe");
    // An ending launcher throws out of run(), so the test sees Ended instead of the test process
    // exiting.
    platform::setEndHook([](int code) { throw Ended{code}; });
    // The user closes the window once, while the first installer runs: the first yield after
    // the bar shows component A is the one inside the wait for its installer.
    platform::setYieldHook([this] {
      // asked_ keeps this to a single question, at the first yield inside A's installation.
      if (asked_ || bar_.changes.last() != "Text=Installing A") return;
      asked_ = true;
      bool cancel = false;
      Oskent::HandleUnload(false, cancel);
      cancelled_ = cancel;
    });
  }
  bool asked_ = false;
  bool cancelled_ = false;
};

TEST_F(QuitDuringInstallTest, NoLetsTheRunGoOn) {
  // No sets cancel, so the window stays and both installations and the program start still follow.
  boxes_.answer({platform::vbNo});
  run();
  ASSERT_TRUE(asked_);
  EXPECT_TRUE(cancelled_);
  EXPECT_EQ(installerStarts(), 2);
  ASSERT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(boxes_.shown()[0].style, 292);
  EXPECT_EQ(installerCalls().size(), 2);
  EXPECT_TRUE(programArguments().has_value());
}

TEST_F(QuitDuringInstallTest, YesEndsTheLauncherAndNothingMoreStarts) {
  boxes_.answer({platform::vbYes});
  EXPECT_THROW(run(), Ended);
  EXPECT_TRUE(asked_);
  // The end can come before or after the first installer is launched, but none has finished, and
  // the bar stops at A.
  EXPECT_LE(installerStarts(), 1);
  EXPECT_TRUE(installerCalls().isEmpty());
  EXPECT_EQ(bar_.changes, QStringList({"Max=3", "value=1", "Text=Installing A"}));
  EXPECT_FALSE(programArguments(300).has_value());
}

}  // namespace
}  // namespace suite::test
