// SPDX-License-Identifier: MIT
// The learner's tools of the word and Chinese-to-English pages on the offscreen platform: where
// the speak buttons stand, the level marks, the word card opened from a row with the keyboard,
// tone colours turned off and kept, and a press without espeak-ng.
#include "LexiconFiles.h"
#include "MainWindowFixture.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/frmMain.h"
#include "dictionary/learning/LearningTools.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;

constexpr int kWordTab = 2;
constexpr int kChineseEnglishTab = 4;
// A long explanation with commas and semicolons, checked later to appear whole on the word card.
const char kIdiomExplanation[] =
    "lit. draw legs on a snake (idiom); fig. to ruin the effect by adding sth superfluous; to overdo it";

// Builds on MainWindowFixture with two word records, a two-word Chinese-to-English file, a bare
// result template and a level file, then opens the window.
class LearningTools : public suite::test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder.dir().write("Data\\Base2.lxd", suite::test::wordRecord("画蛇添足", kIdiomExplanation, "huà shé tiān zú") +
                                              suite::test::wordRecord("你好", "hello; hi", "nǐ hǎo"));
    folder.dir().write("Data\\Base4.lxd",
                       platform::toAnsi(u"[Dictionary]\r\n你好=[nǐ hǎo] hello; hi\r\n东西=[dōng xi] thing\r\n"));
    folder.dir().write("HTML\\CE.htm", QByteArray("<h1>%1</h1><pre>%2</pre>"));
    // Level lines are tab-separated text and code. 你好 is listed, 画蛇添足 is not, so one row gets a
    // mark and the other none.
    folder.dir().write("Data\\Levels.lxd", platform::toAnsi(u"你\t01\r\n你好\t11\r\n好\t01\r\n"));
    openWindow();
  }

  void lookUpWord(const QString& word) {
    main<ctlAeroTab>("tabFrame")->setActiveTab(kWordTab);
    main<platform::TextBox>("txtSearchLexicon")->setText(word);
    // Searches by pressing the page's button instead of Enter in the box.
    press(*main<ctlAButton>("cmdSearchLexicon"));
  }
  QString lookUpChineseEnglish(const QString& word) {
    main<ctlAeroTab>("tabFrame")->setActiveTab(kChineseEnglishTab);
    main<platform::TextBox>("txtSearchCE")->setText(word);
    press(*main<ctlAButton>("cmdSearchCE"));
    // Returns the source, not the text, so tests can check the colour spans in the markup.
    return main<platform::BrowserPane>("bwsCEResult")->PageSource();
  }

  suite::test::TempDir userData;
  // Declared after userData so the variable points at an existing folder and is restored before
  // that folder goes. Learning.ini is stored under it.
  const suite::test::EnvironmentSetting dataHome{"XDG_DATA_HOME", userData.path()};
};

TEST_F(LearningTools, SpeakButtonsStandInTheFreeSpaceOfTheirPagesBottomRows) {
  struct Page {
    const char* button;
    int leftEdge;  // where the page's controls stand while another page is in view
  };
  // Each page's controls stand at their own far-left offset while hidden. A control whose left
  // edge falls in [leftEdge, leftEdge + 10000) belongs to that page.
  for (const Page page : {Page{"cmdSpeakWord", -20000}, Page{"cmdSpeakCE", -40000}}) {
    QList<QPair<QString, QRect>> controls;
    for (const auto& c : window->controls().description().controls)
      if (c.container == QLatin1String("tabFrame") && c.left >= page.leftEdge && c.left < page.leftEdge + 10000)
        controls.append({c.name, QRect(c.left, c.top, c.width, c.height)});
    const auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.first == page.button; });
    ASSERT_NE(it, controls.end()) << page.button;
    // Both buttons sit at the same top, 4200, the pages' bottom row.
    EXPECT_EQ(it->second.top(), 4200);
    for (const auto& other : controls) {
      if (other.first == page.button) continue;
      EXPECT_FALSE(it->second.intersects(other.second)) << page.button << " on " << other.first.toStdString();
    }
    // The & in the caption marks P as the button's access key.
    EXPECT_EQ(main<ctlAButton>(page.button)->Caption(), QStringLiteral("朗读(&P)"));
  }
}

TEST_F(LearningTools, WordRowsCarryTheirLevelMark) {
  lookUpWord(QStringLiteral("你好"));
  lookUpWord(QStringLiteral("画蛇添足"));
  auto* list = main<platform::ListView>("lvwLexiconResult");
  ASSERT_EQ(list->ListItems().Count(), 2);
  // Rows are numbered from 1 in look-up order: row 1 is 你好, which the level file lists.
  EXPECT_EQ(list->ListItems().Item(1)->Mark(), QStringLiteral("HSK 1"));
  EXPECT_TRUE(list->ListItems().Item(2)->Mark().isEmpty());  // not on the HSK list
  EXPECT_EQ(list->SelectedItem(), list->ListItems().Item(2));  // the newest row is current
  // Without the level file only the marks are lost.
  folder.remove("Data\\Levels.lxd");
  // The new window is built without the level file; rows still appear, and no message box is
  // raised.
  window = std::make_unique<frmMain>();
  window->Show();
  lookUpWord(QStringLiteral("你好"));
  EXPECT_TRUE(main<platform::ListView>("lvwLexiconResult")->ListItems().Item(1)->Mark().isEmpty());
  EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LearningTools, EnterOnAWordRowOpensItsCardWithTheWholeEntry) {
  lookUpWord(QStringLiteral("你好"));
  lookUpWord(QStringLiteral("画蛇添足"));
  auto* list = main<platform::ListView>("lvwLexiconResult");
  ASSERT_EQ(list->ListItems().Count(), 2);

  // The newest row is current: Enter in the list opens its card.
  list->setFocus();
  // Enter in the list opens the card of the selected row, which is the newest one, 画蛇添足.
  QTest::keyClick(list->widget(), Qt::Key_Return);
  learning::frmWordCard* card = window->learningTools().wordCard();
  ASSERT_NE(card, nullptr);
  platform::StoredForm& form = *card->controls();
  EXPECT_TRUE(form.form().widget()->isVisible());
  EXPECT_EQ(form.form().caption(), QStringLiteral("词语卡片 - 画蛇添足"));
  EXPECT_EQ(control<platform::Label>(form, "lblWord")->Caption(), QStringLiteral("画蛇添足"));
  // The pinyin label's caption holds the coloured markup, while its accessible name keeps the
  // plain reading for screen readers.
  EXPECT_EQ(control<platform::Label>(form, "lblPinyin")->widget()->accessibleName(), QStringLiteral("huà shé tiān zú"));
  EXPECT_TRUE(control<platform::Label>(form, "lblPinyin")->Caption().contains(QStringLiteral("color:")));
  EXPECT_EQ(control<platform::Label>(form, "lblExplanation")->Caption(), QString::fromUtf8(kIdiomExplanation));
  EXPECT_TRUE(control<platform::Label>(form, "lblLevel")->Caption().isEmpty());
  auto* grid = control<platform::CharacterGrid>(form, "grdCharacters");
  // The grid holds one item per character, numbered from 0: item 2 of 画蛇添足 is 添.
  ASSERT_EQ(grid->itemCount(), 4);
  EXPECT_EQ(grid->item(2), QStringLiteral("添"));

  // Each character asks for its card: a click, or the label's access key, an arrow and Enter.
  QStringList asked;
  window->learningTools().setCharacterCardRequested([&](const QString& c) { asked << c; });
  // Choosing item 1 reports 蛇 through the callback set just above.
  grid->choose(1);
  EXPECT_EQ(asked, QStringList{QStringLiteral("蛇")});
  QApplication::setActiveWindow(form.form().widget());
  // Alt+Z reaches the grid through its label. From 蛇 (item 1, still current), Right moves to 添
  // (item 2) and Enter asks for its card.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(asked, (QStringList{QStringLiteral("蛇"), QStringLiteral("添")}));

  // The first row's card, through the list's own current row, shows its level.
  list->ListItems().Item(1)->Select();
  // The card is reopened for row 1 (你好) in the same form, so form and grid still point at it, now
  // with two characters.
  window->learningTools().openWordCard();
  EXPECT_EQ(control<platform::Label>(form, "lblLevel")->Caption(), QStringLiteral("HSK 1"));
  // The accessible name of the level reads differently from its visible caption.
  EXPECT_EQ(control<platform::Label>(form, "lblLevel")->widget()->accessibleName(), QStringLiteral("HSK 1级"));
  EXPECT_EQ(grid->itemCount(), 2);
  EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LearningTools, ChineseEnglishPageColoursReadingsByToneUntilTurnedOff) {
  const QString coloured = lookUpChineseEnglish(QStringLiteral("你好"));
  // 你's reading nǐ carries the colour that ToneColoursTest gives the third tone, and the level
  // mark is shown alongside.
  EXPECT_TRUE(coloured.contains(QStringLiteral("<span style=\"color:#0072b2\">nǐ</span>"))) << coloured.toStdString();
  EXPECT_TRUE(coloured.contains(QStringLiteral("HSK 1"))) << coloured.toStdString();

  window->learningTools().setToneColours(false);
  const QString plain = lookUpChineseEnglish(QStringLiteral("东西"));
  // With colours off the reading stays as plain bracketed text.
  EXPECT_TRUE(plain.contains(QStringLiteral("[dōng xi] thing"))) << plain.toStdString();
  EXPECT_FALSE(plain.contains(QStringLiteral("HSK")));

  // The choice is the user's own and outlives the window.
  window.reset();
  // A fresh window reads the saved choice from Learning.ini under the test's data home.
  window = std::make_unique<frmMain>();
  EXPECT_FALSE(window->learningTools().toneColours());
  EXPECT_TRUE(QFile::exists(userData.path() + QStringLiteral("/tavrel-suite/Learning.ini")));
}

TEST_F(LearningTools, SpeakWithoutEspeakNamesThePackageAndBreaksNothing) {
  // PATH points at the empty user data folder, so espeak-ng cannot be found; the setting is undone
  // when the test ends.
  const suite::test::EnvironmentSetting path("PATH", userData.path());
  lookUpChineseEnglish(QStringLiteral("你好"));
  press(*main<ctlAButton>("cmdSpeakCE"));
  ASSERT_EQ(boxes.shown().size(), 1);
  EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("espeak-ng"))) << boxes.shown()[0].text.toStdString();
  // Nothing to say yet on the word page: no box.
  press(*main<ctlAButton>("cmdSpeakWord"));
  // The word page has no row yet, so pressing its button raises no box; the count stays at 1.
  EXPECT_EQ(boxes.shown().size(), 1);
  lookUpWord(QStringLiteral("你好"));
  // The word page still looks up normally after the failed speech.
  EXPECT_EQ(main<platform::ListView>("lvwLexiconResult")->ListItems().Count(), 1);
}

}  // namespace
