// SPDX-License-Identifier: MIT
// Options.ini's [Starter] texts and the start-up routine that depends on them.
#include "LauncherFixture.h"

#include "launcher/OptionsFile.h"
#include "launcher/mdlMain.h"
#include "launcher/mdlVariables.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/Events.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace suite::test {
namespace {

using Oskent::mdlVariables::LoadStarterTexts;
using Oskent::mdlVariables::Texts;

class StarterTextsTest : public LauncherFixture {};

// Values are trimmed, and an empty value still counts as present.
TEST_F(StarterTextsTest, CompleteSectionIsAcceptedWithEmptyValuesKept) {
  auto texts = starterTexts();
  texts["Cancel"] = "";
  texts["Loading"] = "   正在加载 %1   ";
  writeOptions({}, texts);
  EXPECT_TRUE(LoadStarterTexts());
  EXPECT_EQ(Texts().Cancel, "");
  EXPECT_EQ(Texts().Loading, "正在加载 %1");  // trimmed, and "%1" left as it is
  EXPECT_EQ(Texts().Setup, "Installing %1");
  EXPECT_EQ(Texts().Alert, "Alert");
}

// Each spelling of the null value makes the load fail, yet the loading goes on to read Loading,
// which keeps the token inside its text and is stored trimmed.
TEST_F(StarterTextsTest, NullInAnyCaseCountsAsMissingButAllKeysAreRead) {
  for (const char* null : {"<Null>", "<null>", "<NULL>", "  <nUlL>  "}) {
    auto texts = starterTexts();
    texts["Alert"] = null;
    texts["Loading"] = QStringLiteral("loaded with %1").arg(null);
    writeOptions({}, texts);
    EXPECT_FALSE(LoadStarterTexts()) << null;
    EXPECT_EQ(Texts().Loading, QStringLiteral("loaded with %1").arg(null).trimmed()) << null;
  }
}

TEST_F(StarterTextsTest, UnusableFilesGiveNoTexts) {
  auto withoutExecute = starterTexts();
  withoutExecute.remove("Execute");
  const struct {
    const char* what;
    std::optional<QByteArray> bytes;
  } cases[] = {
      {"missing file", std::nullopt},
      {"empty file", QByteArray()},
      {"binary file", QByteArray("\x00\x01\xff\xfe[Starter\x00]\x7f", 12) + QByteArray(300, '\x9c')},
      {"wrong section", platform::toAnsi(u"[Starters]\r\nLoading=x\r\n")},
  };
  // Options.ini is removed first, so the missing-file case finds nothing, and each other case
  // gives no readable [Starter] section.
  for (const auto& c : cases) {
    QFile::remove(launcherFolder() + "/Options.ini");
    if (c.bytes) writeOptionsBytes(*c.bytes);
    EXPECT_FALSE(LoadStarterTexts()) << c.what;
  }
  writeOptions({}, withoutExecute);
  EXPECT_FALSE(LoadStarterTexts()) << "one key missing";
}

// Each 汉 takes two bytes in code page 936, so the 254-byte cut leaves exactly 127 characters and
// falls between two of them.
TEST_F(StarterTextsTest, LongValueIsCutTo254BytesOfTheCodePage) {
  auto texts = starterTexts();
  texts["Waiting"] = QString(200, QChar(u'汉'));  // 400 bytes in code page 936
  writeOptions({}, texts);
  EXPECT_TRUE(LoadStarterTexts());
  EXPECT_EQ(Texts().Waiting, QString(127, QChar(u'汉')));
}

TEST_F(StarterTextsTest, OptionsAreFoundBesideTheLauncherNotInTheCurrentFolder) {
  writeOptions({});
  const QString elsewhere = dir_.mkdir("elsewhere");
  // A decoy Options.ini in the current folder would give "wrong" if it were read.
  dir_.write("elsewhere/Options.ini", "[Starter]\r\nLoading=wrong\r\n");
  const QString previous = QDir::currentPath();
  QDir::setCurrent(elsewhere);
  const bool loaded = LoadStarterTexts();
  // The current folder is set back before the checks, so a failure cannot leave it changed.
  QDir::setCurrent(previous);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(Texts().Loading, "Loading");
}

// The Options.ini that the build puts beside the programs, with its components.
TEST_F(StarterTextsTest, ShippedOptionsAreCompleteAndNameRealComponents) {
  // Pointing the launcher's path at the build's runtime folder makes the shipped Options.ini the
  // one that is read.
  platform::app::setPath(QStringLiteral(SUITE_RUNTIME_DIR));
  ASSERT_TRUE(LoadStarterTexts());
  EXPECT_EQ(Texts().Cancel, QStringLiteral("取消"));
  const QString count = Oskent::readOption("Setup", "Count", "0");
  ASSERT_EQ(count, "2");
  for (const char* n : {"1", "2"}) {
    // With kNullValue as the default, an absent key reads as missing, just as an explicit null
    // does.
    EXPECT_FALSE(Oskent::isMissing(Oskent::readOption("Setup", QStringLiteral("Name") + n, Oskent::kNullValue)));
    EXPECT_FALSE(Oskent::isMissing(Oskent::readOption("Setup", QStringLiteral("Conditions") + n, Oskent::kNullValue)));
    const QString inf = Oskent::readOption("Setup", QStringLiteral("Path") + n, Oskent::kNullValue);
    // The INF paths use backslashes, so they are turned into slashes before the file check.
    EXPECT_TRUE(QFile::exists(QStringLiteral(SUITE_RUNTIME_DIR "/") + QString(inf).replace(u'\\', u'/'))) << n;
  }
  EXPECT_EQ(Oskent::readOption("Settings", "Application", {}), "Tavrel");
}

// The start-up routine: the window is loaded only with all texts, and nothing is shown otherwise.
struct Ended {
  int code;
};

bool windowLoaded = false;
void loadWindow() { windowLoaded = true; }

class StartupTest : public LauncherFixture {
 protected:
  // Each test gets a title of its own process and an end hook that throws Ended in place of
  // exiting.
  void SetUp() override {
    LauncherFixture::SetUp();
    // A title of this test process alone, so that no other test program holds its instance lock.
    platform::app::setIdentity(QStringLiteral("OskentStartupTest-%1").arg(QCoreApplication::applicationPid()),
                               QStringLiteral("Tavrel Suite"));
    platform::setEndHook([](int code) { throw Ended{code}; });
    // windowLoaded is shared by the tests of this file, so it is reset before each one.
    windowLoaded = false;
  }
  platform::testing::ScriptedMessageBoxes boxes_;
};

// One missing text is enough for Main to end through the end hook before loadWindow, with no box
// shown.
TEST_F(StartupTest, MissingTextEndsSilentlyWithoutWindow) {
  auto texts = starterTexts();
  texts["ExitMessage"] = "<null>";
  writeOptions({}, texts);
  EXPECT_THROW(Oskent::Main(loadWindow), Ended);
  EXPECT_FALSE(windowLoaded);
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(StartupTest, CompleteTextsLoadTheWindow) {
  writeOptions({});
  // With every text present, Main returns normally after loading the window, and no Ended is
  // thrown.
  Oskent::Main(loadWindow);
  EXPECT_TRUE(windowLoaded);
  EXPECT_EQ(Texts().Waiting, "Waiting");
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

}  // namespace
}  // namespace suite::test
