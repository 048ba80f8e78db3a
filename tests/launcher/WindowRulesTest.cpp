// SPDX-License-Identifier: MIT
// The launcher window's rules: the random theme and what closing the window does.
#include "LauncherFixture.h"

#include "launcher/WindowRules.h"
#include "launcher/mdlVariables.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <set>

namespace suite::test {
namespace {

// Thrown by the end hook set in SetUp, so a call that would end the launcher unwinds back into the
// test with its exit code instead of stopping the test run.
struct Ended {
  int code;
};

class UnloadTest : public LauncherFixture {
 protected:
  void SetUp() override {
    LauncherFixture::SetUp();
    writeOptions({});
    ASSERT_TRUE(Oskent::mdlVariables::LoadStarterTexts());
    // Ending the program now throws Ended, which lets EXPECT_THROW tell whether HandleUnload took
    // its ending path.
    platform::setEndHook([](int code) { throw Ended{code}; });
  }
  // Records every message box shown and answers each from its script. A box with no scripted
  // answer gets its default button.
  platform::testing::ScriptedMessageBoxes boxes_;
};

TEST_F(UnloadTest, AfterTheRunTheWindowClosesWithoutAQuestion) {
  bool cancel = false;
  EXPECT_THROW(Oskent::HandleUnload(true, cancel), Ended);
  EXPECT_TRUE(boxes_.shown().isEmpty());
}

TEST_F(UnloadTest, DuringTheRunYesEndsTheLauncher) {
  boxes_.answer({platform::vbYes});
  bool cancel = false;
  EXPECT_THROW(Oskent::HandleUnload(false, cancel), Ended);
  ASSERT_EQ(boxes_.shown().size(), 1);
  EXPECT_EQ(boxes_.shown()[0].text, "Quit?");
  EXPECT_EQ(boxes_.shown()[0].title, "Alert");
  // 4 (Yes/No) + 32 (question icon) + 256 (second button default) = 292.
  EXPECT_EQ(boxes_.shown()[0].style, 292);  // Yes/No, question icon, No the default
}

TEST_F(UnloadTest, DuringTheRunNoAndTheDefaultButtonKeepTheWindow) {
  boxes_.answer({platform::vbNo});
  bool cancel = false;
  // No throw is expected here: answering No returns normally with cancel set, so the window stays
  // open.
  Oskent::HandleUnload(false, cancel);
  EXPECT_TRUE(cancel);

  // Cleared so the second call has to set cancel again on its own.
  cancel = false;
  Oskent::HandleUnload(false, cancel);  // unscripted: the box's default button, as Enter would
  EXPECT_TRUE(cancel);
  EXPECT_EQ(boxes_.shown().size(), 2);
}

TEST(RandomThemeTest, EveryThemeFromOneToNineComesUp) {
  Oskent::SeedThemes();
  std::set<int> seen;
  // Each draw is checked against the range 1 to 9, and 2000 draws give every one of the nine
  // values room to turn up.
  for (int i = 0; i < 2000; ++i) {
    const int theme = Oskent::RandomTheme();
    ASSERT_GE(theme, 1);
    ASSERT_LE(theme, 9);
    seen.insert(theme);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST(RandomThemeTest, SeedingFromTheClockGivesADifferentSequence) {
  auto draw = [] {
    Oskent::SeedThemes();
    QList<int> themes;
    for (int i = 0; i < 30; ++i) themes << Oskent::RandomTheme();
    return themes;
  };
  const QList<int> first = draw();
  // Two clock seedings in a row must produce different 30-theme sequences.
  EXPECT_NE(draw(), first);
}

}  // namespace
}  // namespace suite::test
