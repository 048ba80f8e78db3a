// SPDX-License-Identifier: MIT
// The main window built from its stored form: what its load handler fills in, the exit
// question, the clear buttons and a look-up pressed through its button.
#include "DataFilesFixture.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/frmMain.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/Events.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/OutOfView.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::BrowserPane;
using platform::ListView;
using platform::TextBox;

// Thrown by the end hook set in SetUp, so a call that ends the program unwinds to the test instead
// of stopping the process; it carries the exit code.
struct ProgramEnded {
  int code;
};

class MainWindow : public ::testing::Test {
 protected:
  // Identity and path are set and the pages and Base1 written before the window is made, since its
  // load handler reads them; processEvents then handles what Show queued.
  void SetUp() override {
    platform::app::setIdentity(QStringLiteral("Tavrel"), QStringLiteral("Tavrel Suite"));
    platform::app::setPath(folder.path());
    platform::setEndHook([](int code) { throw ProgramEnded{code}; });
    folder.dir().write("HTML\\Index.htm", "<html><body><p>home page</p></body></html>");
    folder.dir().write("HTML\\About.htm", "<html><body><p>about page</p></body></html>");
    folder.dir().write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n"));
    window = std::make_unique<Tavrel::frmMain>();
    window->Show();
    QApplication::processEvents();
  }
  // The window is destroyed before the end hook is cleared and before folder and boxes go.
  void TearDown() override {
    window.reset();
    platform::setEndHook(nullptr);
  }

  // Looks a control up by name, with index choosing one member of a control array such as
  // lblMessages; a missing control fails the test but null is still returned, and button, list and
  // pane dereference it.
  template <typename T>
  T* control(const char* name, int index = -1) const {
    T* found = window->controls().find<T>(QString::fromLatin1(name), index);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  ctlAButton& button(const char* name) const { return *control<ctlAButton>(name); }
  ListView& list(const char* name) const { return *control<ListView>(name); }
  BrowserPane& pane(const char* name) const { return *control<BrowserPane>(name); }

  // Presses a button with the space bar, as a keyboard user does.
  static void press(ctlAButton& button) {
    button.widget()->setFocus();
    QTest::keyClick(button.widget(), Qt::Key_Space);
  }
  // ASSERT in a void helper returns only from the helper; the test goes on with the failure
  // recorded.
  static void addRow(ListView& list, const QString& key) { ASSERT_NE(list.ListItems().Add(key, key), nullptr); }

  // Shows page `tab` and puts the keyboard into the control `name` on it.
  QWidget* focusOn(int tab, const char* name) {
    // Only the active page keeps its controls in view, so the tab is chosen before focusing.
    control<ctlAeroTab>("tabFrame")->setActiveTab(tab);
    QWidget* target = window->controls().find<platform::Control>(QString::fromLatin1(name))->widget();
    // Focus only lands in an active window; qWaitFor then waits until it has, since focus arrives
    // through events.
    QApplication::setActiveWindow(window->form().widget());
    target->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; })) << name;
    return target;
  }
  static void keyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to the focused widget, so the window's own focus and shortcut handling decides what
    // they reach.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  suite::test::DataFilesFolder folder;
  platform::testing::ScriptedMessageBoxes boxes;
  std::unique_ptr<Tavrel::frmMain> window;
};

// The icon is compared with the resource picture channel by channel: shifts 0, 8, 16 and 24 take
// the four 8-bit channels of each ARGB pixel, and no channel may differ by more than 1. problems()
// lists anything the stored form could not build.
TEST_F(MainWindow, LoadFillsInCaptionsPanesAndColumns) {
  EXPECT_EQ(window->form().caption(), "Tavrel");
  // The icon, decoded by the image kit, is the program's picture the right way up (premultiplied
  // channels may round one step apart from Qt's).
  const QImage picture = QImage(QStringLiteral(":/resources/PNG/1")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage icon = window->form().widget()->windowIcon().pixmap(picture.size()).toImage().convertToFormat(
      QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(picture.isNull());
  ASSERT_EQ(icon.size(), picture.size());
  int largestDifference = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      for (int shift = 0; shift < 32; shift += 8)
        largestDifference = std::max(largestDifference, std::abs(int((picture.pixel(x, y) >> shift) & 0xFF) -
                                                                  int((icon.pixel(x, y) >> shift) & 0xFF)));
  EXPECT_LE(largestDifference, 1);
  EXPECT_TRUE(window->controls().problems().isEmpty()) << window->controls().problems().join('\n').toStdString();

  // lblMessages is a control array of eight labels, indices 0 to 7, two per page in page order.
  const char16_t* labels[] = {u"需要查什么字：", u"查询结果：", u"需要查什么词语(包括成语)：", u"查询结果：",
                              u"需要查询的单词：", u"查询结果：", u"需要查询的汉语：", u"查询结果："};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(control<platform::Label>("lblMessages", i)->Caption(), QString::fromUtf16(labels[i])) << i;

  // "&" marks each caption's access key letter.
  const std::pair<const char*, const char16_t*> captions[] = {
      {"cmdSearchCE", u"搜索汉语(&T)"},      {"cmdDescribe", u"该字解释(&D)"},      {"cmdClearResult", u"清空列表(&R)"},
      {"cmdSearchText", u"开始搜索(&S)"},    {"cmdClearLexicon", u"清空列表(&R)"},  {"cmdSearchLexicon", u"查询词语(&W)"},
      {"cmdSearchEnglish", u"搜索单词(&M)"}};
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(button(name).Caption(), QString::fromUtf16(caption)) << name;
    EXPECT_EQ(button(name).ButtonType(), 8) << name;
    EXPECT_EQ(button(name).BackColor(), 16777215u) << name;
  }

  const std::pair<const char*, int> limits[] = {
      {"txtSearchText", 1}, {"txtSearchLexicon", 24}, {"txtEnglishSearch", 24}, {"txtSearchCE", 24}};
  for (const auto& [name, limit] : limits) EXPECT_EQ(control<TextBox>(name)->MaxLength(), limit) << name;

  EXPECT_EQ(pane("bwsEnglishResult").LocationURL(), "about:blank");
  EXPECT_EQ(pane("bwsCEResult").LocationURL(), "about:blank");
  // The home pane loads Index.htm from the program folder as a file URL.
  EXPECT_EQ(pane("bwsIndex").LocationURL(), QUrl::fromLocalFile(folder.file("HTML/Index.htm")).toString());
  EXPECT_TRUE(pane("bwsIndex").PageText().contains("home page"));
  EXPECT_TRUE(pane("bwsAbout").PageText().contains("about page"));

  // Column indices start at 1, and every character column keeps the default width.
  ListView::Columns& characters = list("lvwSearchResult").ColumnHeaders();
  ASSERT_EQ(characters.Count(), 6);
  const char* characterKeys[] = {"Name", "Line1", "Line2", "Part", "Five", "Phrase"};
  const char16_t* characterHeadings[] = {u"文字", u"总笔画数", u"偏旁笔画数", u"偏旁部首", u"五笔编码", u"拼音"};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(characters.Key(i), characterKeys[i - 1]);
    EXPECT_EQ(characters.Heading(i), QString::fromUtf16(characterHeadings[i - 1]));
    EXPECT_EQ(characters.WidthTwips(i), ListView::kDefaultColumnWidthTwips);
  }
  ListView::Columns& words = list("lvwLexiconResult").ColumnHeaders();
  ASSERT_EQ(words.Count(), 3);
  EXPECT_EQ(words.Key(2), "Description");
  EXPECT_EQ(words.Heading(1), QStringLiteral("词语"));
  EXPECT_EQ(words.Heading(3), QStringLiteral("拼音"));
  EXPECT_EQ(words.WidthTwips(1), ListView::kDefaultColumnWidthTwips);
  // 15 twips is one pixel at 96 dots per inch (1440 / 96), so a width rounded to whole pixels
  // lands within 15 of 6000.
  EXPECT_NEAR(words.WidthTwips(2), 6000, 15);  // kept in whole pixels
  EXPECT_NEAR(words.WidthTwips(3), 5000, 15);
}

TEST_F(MainWindow, TabStripHoldsTheSixPagesOpeningOnTheHomePage) {
  auto* strip = control<ctlAeroTab>("tabFrame");
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->TabCount(), 6);
  const char16_t* tabs[] = {u"首页", u"汉语字典", u"汉语词典", u"英汉字典", u"汉英字典", u"关于软件"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(strip->TabCaption(i), QString::fromUtf16(tabs[i])) << i;
  EXPECT_EQ(strip->ActiveTab(), 0);
  EXPECT_EQ(strip->BackColor(), 16777215u);

  // Page k's controls stand 10000 twips per page to the left until their page is shown.
  EXPECT_EQ(pane("bwsIndex").Left(), 120);
  EXPECT_EQ(control<TextBox>("txtSearchText")->Left(), 120 - 10000);
  EXPECT_EQ(button("cmdSearchCE").Left(), 7080 - 40000);
  EXPECT_EQ(pane("bwsAbout").Left(), 120 - 50000);
  // Showing page 3 puts its controls at their own positions and moves page 1's controls (3 − 1) ×
  // 10000 = 20000 twips to the right.
  strip->setActiveTab(3);
  EXPECT_EQ(control<TextBox>("txtEnglishSearch")->Left(), 120);
  EXPECT_EQ(button("cmdSearchEnglish").Left(), 7080);
  EXPECT_EQ(control<TextBox>("txtSearchText")->Left(), 120 + 20000);
}

// A second window made while Index.htm is absent still shows, builds its word columns and loads
// About.htm.
TEST_F(MainWindow, LoadGoesOnPastAMissingPage) {
  folder.remove("HTML\\Index.htm");
  Tavrel::frmMain other;
  other.Show();
  EXPECT_TRUE(other.form().isVisible());
  EXPECT_EQ(other.controls().find<ListView>("lvwLexiconResult")->ColumnHeaders().Count(), 3);
  EXPECT_EQ(other.controls().find<BrowserPane>("bwsAbout")->LocationURL(),
            QUrl::fromLocalFile(folder.file("HTML/About.htm")).toString());
}

// Answering No to the exit question keeps the window open with its rows and home page.
TEST_F(MainWindow, ClosingAsksAndNoKeepsEverything) {
  addRow(list("lvwSearchResult"), QStringLiteral("中"));
  addRow(list("lvwLexiconResult"), QStringLiteral("一心一意"));
  boxes.answer({platform::vbNo});
  window->form().widget()->close();
  QApplication::processEvents();

  ASSERT_EQ(boxes.shown().size(), 1);
  EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("真的要退出吗?"));
  EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("退出"));
  // Yes and No buttons with a question icon, No being the default button.
  EXPECT_EQ(boxes.shown()[0].style, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
  EXPECT_TRUE(window->form().isVisible());
  EXPECT_EQ(list("lvwSearchResult").ListItems().Count(), 1);
  EXPECT_EQ(list("lvwLexiconResult").ListItems().Count(), 1);
  EXPECT_TRUE(pane("bwsIndex").PageText().contains("home page"));
}

// Form_Unload is called directly; answering Yes reaches the end hook, whose ProgramEnded escapes
// from Form_Unload after a single question.
TEST_F(MainWindow, YesEndsTheProgramAtOnce) {
  boxes.answer({platform::vbYes});
  bool cancel = false;
  EXPECT_THROW(window->Form_Unload(cancel), ProgramEnded);
  EXPECT_EQ(boxes.shown().size(), 1);
}

// Each clear button removes the rows of its own list only, keeps its columns and asks nothing.
TEST_F(MainWindow, EachClearButtonEmptiesOnlyItsOwnList) {
  ListView& characters = list("lvwSearchResult");
  ListView& words = list("lvwLexiconResult");
  addRow(characters, QStringLiteral("中"));
  addRow(words, QStringLiteral("一心一意"));

  press(button("cmdClearLexicon"));
  EXPECT_EQ(words.ListItems().Count(), 0);
  EXPECT_EQ(characters.ListItems().Count(), 1);
  EXPECT_EQ(words.ColumnHeaders().Count(), 3);  // the columns stay

  addRow(words, QStringLiteral("一心一意"));
  press(button("cmdClearResult"));
  EXPECT_EQ(characters.ListItems().Count(), 0);
  EXPECT_EQ(words.ListItems().Count(), 1);
  EXPECT_EQ(characters.ColumnHeaders().Count(), 6);
  EXPECT_TRUE(boxes.shown().isEmpty());
}

// A keyboard press on the button adds the 中 row, whose fifth sub-item is the last Base1 field, and
// returns the button to its idle caption.
TEST_F(MainWindow, SearchButtonRunsTheCharacterLookUp) {
  control<TextBox>("txtSearchText")->setText(QStringLiteral("中"));
  press(button("cmdSearchText"));
  ListView& characters = list("lvwSearchResult");
  ASSERT_EQ(characters.ListItems().Count(), 1);
  EXPECT_EQ(characters.ListItems().Item(1)->ListSubItems().Item(5), QStringLiteral("zhōng"));
  EXPECT_EQ(button("cmdSearchText").Caption(), QStringLiteral("开始搜索(&S)"));
  EXPECT_TRUE(button("cmdSearchText").Enabled());

  // The English button reaches its own look-up: empty input, its own warning.
  press(button("cmdSearchEnglish"));
  ASSERT_EQ(boxes.shown().size(), 1);
  EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("请输入需要搜索的文字!"));
}

// Both clear buttons carry Alt+R, yet on the word page only its list empties; Alt+S and Alt+W
// aimed at hidden pages would show the empty-input warning if they ran, so no box means they did
// not.
TEST_F(MainWindow, AccessKeysReachOnlyThePageInView) {
  ListView& characters = list("lvwSearchResult");
  ListView& words = list("lvwLexiconResult");
  addRow(characters, QStringLiteral("中"));
  addRow(words, QStringLiteral("一心一意"));

  // Both clear buttons answer to R; on the word page only its own list is emptied.
  focusOn(2, "txtSearchLexicon");
  keyAtFocus(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(words.ListItems().Count(), 0);
  EXPECT_EQ(characters.ListItems().Count(), 1);

  // The search buttons of hidden pages do not run: no question, no warning.
  focusOn(0, "tabFrame");
  keyAtFocus(Qt::Key_S, Qt::AltModifier);
  focusOn(1, "txtSearchText");
  keyAtFocus(Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(boxes.shown().isEmpty());
  EXPECT_EQ(characters.ListItems().Count(), 1);
}

// Twelve Tab presses from the word page's box never reach a control moved out of the window, and
// the walk covers the page's box, list and both buttons but not the character page's box.
TEST_F(MainWindow, TabWalksOnlyThePageInView) {
  QWidget* box = focusOn(2, "txtSearchLexicon");
  QList<QWidget*> visited;
  for (int i = 0; i < 12; ++i) {
    keyAtFocus(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(platform::liesOutsideWindow(focus)) << i;
    visited << focus;
  }
  EXPECT_TRUE(visited.contains(box));
  EXPECT_TRUE(visited.contains(list("lvwLexiconResult").widget()));
  EXPECT_TRUE(visited.contains(button("cmdSearchLexicon").widget()));
  EXPECT_TRUE(visited.contains(button("cmdClearLexicon").widget()));
  EXPECT_FALSE(visited.contains(control<TextBox>("txtSearchText")->widget()));
}

// Return in the character box runs the character look-up; with 中 typed it adds a row and shows
// nothing.
TEST_F(MainWindow, EnterInAPageBoxPressesThatPageSearchButton) {
  focusOn(1, "txtSearchText");
  control<TextBox>("txtSearchText")->setText(QStringLiteral("中"));
  keyAtFocus(Qt::Key_Return);
  ASSERT_EQ(list("lvwSearchResult").ListItems().Count(), 1);
  EXPECT_TRUE(boxes.shown().isEmpty());

  // The other three pages, each with an empty box: each page's own look-up answers.
  struct Case {
    int tab;
    const char* box;
    const char16_t* warning;
  };
  // Each case's page has an empty box, so its look-up answers with that page's own warning.
  const Case cases[] = {{2, "txtSearchLexicon", u"请输入需要搜索的词语!"},
                        {3, "txtEnglishSearch", u"请输入需要搜索的文字!"},
                        {4, "txtSearchCE", u"请输入需要搜索的汉语!"}};
  for (const Case& c : cases) {
    const qsizetype before = boxes.shown().size();
    focusOn(c.tab, c.box);
    // Keypad Enter comes with KeypadModifier, as a real keypad key does, and still presses the
    // page's button.
    keyAtFocus(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(boxes.shown().size(), before + 1) << c.box;
    EXPECT_EQ(boxes.shown().last().text, QString::fromUtf16(c.warning)) << c.box;
  }

  // While its button is disabled (its search runs) Enter does nothing.
  const qsizetype before = boxes.shown().size();
  focusOn(4, "txtSearchCE");
  button("cmdSearchCE").setEnabled(false);
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(boxes.shown().size(), before);
}

}  // namespace
