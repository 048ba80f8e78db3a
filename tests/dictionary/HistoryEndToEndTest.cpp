// SPDX-License-Identifier: MIT
// The history and the word list of the real dictionary on a private X screen: two words looked up
// on the English page, Alt+Left and Alt+Right bring each result back as it was drawn, Ctrl+D adds
// the word, which the home page then shows and the word-list file keeps. Skipped where Xvfb or
// xdotool is missing.
#include "DataFilesFixture.h"
#include "DictionaryWindowPoints.h"
#include "LexiconFiles.h"
#include "support/ScreenWindow.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace suite::test;
using namespace suite::test::dictionaryWindow;

// Pixels of the English page's result, relative to the window; the test compares only this
// rectangle, so the rest of the window cannot change what it sees.
constexpr QRect kResultPane(kStrip + QPoint(10, 114), QSize(550, 150));
// Pixels of the home page that show the word list, compared before and after Ctrl+D to see that
// the added word appears.
constexpr QRect kHomePane(kStrip + QPoint(10, 26), QSize(550, 250));

TEST(HistoryOnScreen, StepsBackAndForwardAndAddsAWordToTheHomePage) {
  VirtualScreen screen;
  if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  DataFilesFolder folder;
  TempDir runtime, dataHome;
  ASSERT_TRUE(QFile::copy(TAVREL_EXE, folder.file("Tavrel")));
  QFile::copy(QFileInfo(TAVREL_EXE).dir().filePath("fonts.conf"), folder.file("fonts.conf"));
  folder.dir().write("Data\\Base3.lxd", englishRecord("apple", "apl", "苹果\\苹果树", "fruit") +
                                            englishRecord("pear", "per", "梨", "another fruit, longer to draw"));
  folder.dir().write("HTML\\Index.htm", "<p>home</p>");
  folder.dir().write("HTML\\English.htm", "<h1>%1</h1><p>%2</p><pre>%3</pre><p>%4</p>");
  ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);

  // The runtime and data folders point into fresh temporary folders, so the word-list file is
  // written under dataHome, where the last check reads it, and DISPLAY sends the window to the
  // private screen.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.insert("XDG_DATA_HOME", dataHome.path());
  env.insert("DISPLAY", screen.display());
  env.insert("QT_QPA_PLATFORM", "xcb");
  Program program(folder.file("Tavrel"), env);
  ScreenWindow window(screen, QStringLiteral("Tavrel"));
  ASSERT_TRUE(window.appear()) << "the window never appeared";
  // Grabs the whole window each time and crops it to the area, so each call shows the screen as it
  // is at that moment.
  const auto picture = [&](const QRect& area) { return window.grab().copy(area); };
  // Takes pictures until two in a row are equal, so a result still being drawn is not taken as the
  // finished one.
  const auto settledPicture = [&](const QRect& area) {
    QImage before;
    QImage now = picture(area);
    waitFor([&] {
      before = now;
      now = picture(area);
      return now == before;
    });
    return now;
  };

  window.click(kHomeTab);
  window.key("Right Right Right");  // the English page
  window.typeInto(kTextBox, QStringLiteral("apple"));
  window.key("Return");
  const QImage apple = settledPicture(kResultPane);
  // The box still holds "apple": Ctrl+A and BackSpace empty it so the next look-up is "pear"
  // alone.
  window.click(kTextBox);
  window.key("ctrl+a BackSpace");
  window.typeInto(kTextBox, QStringLiteral("pear"));
  window.key("Return");
  const QImage pear = settledPicture(kResultPane);
  // The history checks below need the two results to look different; the pear record's longer
  // fourth field makes its drawing differ.
  ASSERT_NE(apple, pear);

  window.key("alt+Left");
  EXPECT_TRUE(waitFor([&] { return picture(kResultPane) == apple; })) << "Alt+Left did not bring apple back";
  window.key("alt+Right");
  EXPECT_TRUE(waitFor([&] { return picture(kResultPane) == pear; })) << "Alt+Right did not bring pear back";

  window.click(kHomeTab);
  // Taken settled and before Ctrl+D, so the later check sees only the change the added word makes.
  const QImage homeBefore = settledPicture(kHomePane);
  // Back to the English page, which still shows pear, and the click puts the focus on the result
  // before Ctrl+D.
  window.key("Right Right Right");
  window.click(kResultArea);
  window.key("ctrl+d");
  window.click(kHomeTab);
  EXPECT_TRUE(waitFor([&] { return picture(kHomePane) != homeBefore; })) << "the home page did not change";
  EXPECT_TRUE(waitFor([&] {
    // The line holds the pear record's first three fields, joined by tabs.
    return contentOf(dataHome.file("tavrel-suite/word-list.txt")).contains(QStringLiteral("pear\tper\t梨").toUtf8());
  })) << contentOf(dataHome.file("tavrel-suite/word-list.txt")).constData();

  window.askToClose(QStringLiteral("退出"));
  // The quit question is answered with Alt+Y; the program must then end within the patience time.
  window.answerBox(QStringLiteral("退出"), "alt+y");
  ASSERT_TRUE(program.process().waitForFinished(kPatienceMs));
}

}  // namespace
