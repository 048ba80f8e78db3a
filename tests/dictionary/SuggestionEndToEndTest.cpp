// SPDX-License-Identifier: MIT
// The real dictionary on a private X screen: typing "diannao" on the word page, taking the first
// suggestion with Down and Enter, and finding 电脑 in the word list (looking it up once more says
// it is already there). Skipped where Xvfb or xdotool is missing.
#include "DataFilesFixture.h"
#include "DictionaryOnScreen.h"
#include "DictionaryWindowPoints.h"
#include "LexiconFiles.h"
#include "support/ScreenWindow.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

using namespace suite::test;
using namespace suite::test::dictionaryWindow;

TEST(SuggestionsOnScreen, FirstSuggestionForDiannaoLooksUpTheComputer) {
  VirtualScreen screen;
  if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  DataFilesFolder folder;
  TempDir runtime;
  // 电能 comes first in the file; 电脑 is the more common word (a compound holds it).
  folder.dir().write("Data\\Base2.lxd", wordRecord("电能", "electrical energy", "diàn néng") +
                                            wordRecord("电脑", "computer", "diàn nǎo") +
                                            wordRecord("电脑病毒", "computer virus", "diàn nǎo bìng dú"));
  const auto program = startDictionary(TAVREL_EXE, folder, runtime, screen);
  ScreenWindow window(screen, QStringLiteral("Tavrel"));
  ASSERT_TRUE(window.appear()) << "the window never appeared";

  window.click(kHomeTab);
  window.key("Right Right");  // the word page
  window.typeInto(kTextBox, QStringLiteral("diannao"));
  ASSERT_TRUE(waitFor([&] { return !screen.findWindow(QStringLiteral("^输入建议$")).isEmpty(); }))
      << "no suggestion list";
  window.key("Down Return");
  ASSERT_TRUE(waitFor([&] { return screen.findWindow(QStringLiteral("^输入建议$")).isEmpty(); }));

  // The box now holds 电脑 and the list its row: a second look-up finds it already there.
  window.key("alt+w");
  window.answerBox(QStringLiteral("警告"));

  window.askToClose(QStringLiteral("退出"));
  window.answerBox(QStringLiteral("退出"), "alt+y");
  ASSERT_TRUE(program->process().waitForFinished(kPatienceMs));
  EXPECT_EQ(program->process().exitCode(), 0);
}

}  // namespace
