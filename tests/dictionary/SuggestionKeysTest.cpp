// SPDX-License-Identifier: MIT
// The suggestion lists of the main window under the keyboard: Enter after pinyin takes the first
// suggestion on the three Chinese pages, Chinese text and English words are looked up as typed,
// a list closes when its page searches, and a screen reader hears of the list and its rows.
#include "DataFilesFixture.h"
#include "LexiconFiles.h"
#include "WindowControls.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/SearchPages.h"
#include "dictionary/SuggestionTyping.h"
#include "dictionary/frmMain.h"
#include "dictionary/suggest/PageSuggestions.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ListView.h"
#include "platform/controls/SuggestionPopup.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>


namespace {

using namespace suite::test;
using Tavrel::suggest::Page;

constexpr int kPatienceMs = 20000;

class SuggestionKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    write("Data\\Base1.lxd", platform::toAnsi(u"电=5|5|田|jnv|diàn\r\n女=3|3|女|vvvv|nǚ\r\n绿=11|3|纟|xviy|lǜ,lù\r\n"));
    folder.dir().write("Data\\Base2.lxd", wordRecord("电能", "electrical energy", "diàn néng") +
                                              wordRecord("电脑病毒", "computer virus", "diàn nǎo bìng dú") +
                                              wordRecord("电脑", "computer", "diàn nǎo") +
                                              wordRecord("电", "electricity", "diàn"));
    folder.dir().write("Data\\Base3.lxd", englishRecord("application", "", "n. 应用", "") +
                                              englishRecord("apple", "'æpl", "n. 苹果, 苹果树", ""));
    write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=[nǐ hǎo] hello\r\n你们=[nǐ men] you\r\n"));
    write("Data\\Base5.lxd", explanationRecord(QStringLiteral("电"), QStringLiteral("电：闪电。")));
    write("HTML\\English.htm", "<p>%1</p>");
    write("HTML\\CE.htm", "<p>%1</p>");
    for (const char* page : {"HTML\\Index.htm", "HTML\\About.htm"}) write(page, "<p>page</p>");
    platform::app::setIdentity(QStringLiteral("Tavrel"), QStringLiteral("Tavrel Suite"));
    platform::app::setPath(folder.path());
    window = std::make_unique<Tavrel::frmMain>();
    window->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->suggestions().suggestions().builds() >= 1; }, kPatienceMs));
  }
  void TearDown() override { window.reset(); }

  void write(const char* relative, const QByteArray& bytes) { folder.dir().write(QString::fromLatin1(relative), bytes); }

  template <typename T>
  T& control(const char* name) const { return suite::test::windowControl<T>(*window, name); }
  // Brings the box's page into view and puts the focus into the box as a keyboard user does,
  // the window active.
  QWidget* focus(const char* box) {
    QWidget* edit = control<platform::TextBox>(box).widget();
    QWidget* top = window->form().widget();
    for (std::size_t page = 0; page < Tavrel::kSearchControls.size(); ++page)
      if (qstrcmp(Tavrel::kSearchControls[page].box, box) == 0) control<ctlAeroTab>("tabFrame").setActiveTab(int(page) + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return top->rect().contains(QRect(edit->mapTo(top, QPoint()), edit->size())); }));
    QApplication::setActiveWindow(top);
    edit->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    return edit;
  }
  platform::SuggestionPopup& list(Page page) { return *window->suggestions().popup(page); }
  QStringList messages() const {
    QStringList texts;
    for (const auto& box : boxes.shown()) texts << box.text;
    return texts;
  }

  DataFilesFolder folder;
  platform::testing::ScriptedMessageBoxes boxes;
  std::unique_ptr<Tavrel::frmMain> window;
};

TEST_F(SuggestionKeys, PinyinAndEnterTakeTheFirstSuggestionOnTheChinesePages) {
  struct Case {
    const char* box;
    Page page;
    const char* typed;
    const char* taken;
  };
  const Case cases[] = {
      {"txtSearchLexicon", Page::Word, "diannao", "电脑"},
      {"txtSearchText", Page::Character, "nv", "女"},  // the box holds "n", the list "nv"
      {"txtSearchCE", Page::ChineseEnglish, "nihao", "你好"},
  };
  for (const Case& c : cases) {
    QWidget* edit = focus(c.box);
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    ASSERT_TRUE(list(c.page).isOpen()) << c.typed;
    EXPECT_EQ(list(c.page).currentRow(), 0) << c.typed;  // current as soon as the list opens
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(list(c.page).isOpen()) << c.typed;
    EXPECT_EQ(control<platform::TextBox>(c.box).Text(), QString::fromUtf8(c.taken));
  }
  EXPECT_NE(control<platform::ListView>("lvwLexiconResult").ListItems().Find(QStringLiteral("电脑")), nullptr);
  EXPECT_NE(control<platform::ListView>("lvwSearchResult").ListItems().Find(QStringLiteral("女")), nullptr);
  EXPECT_TRUE(control<platform::BrowserPane>("bwsCEResult").PageText().contains(QStringLiteral("你好")));
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u' ').toStdString();
}

TEST_F(SuggestionKeys, ChineseTextIsLookedUpAsTyped) {
  QWidget* edit = focus("txtSearchLexicon");
  // 电 is a headword that begins 电脑 and 电能 as well: Enter looks up 电 itself.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("电"));
  QApplication::sendEvent(edit, &typed);
  ASSERT_TRUE(list(Page::Word).isOpen());
  EXPECT_EQ(list(Page::Word).currentRow(), -1);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(list(Page::Word).isOpen());
  EXPECT_EQ(control<platform::TextBox>("txtSearchLexicon").Text(), QStringLiteral("电"));
  EXPECT_NE(control<platform::ListView>("lvwLexiconResult").ListItems().Find(QStringLiteral("电")), nullptr);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SuggestionKeys, OnTheEnglishPageEnterLooksUpTheTypedWordUnlessTheUserMovedIntoTheList) {
  QWidget* edit = focus("txtEnglishSearch");
  QTest::keyClicks(edit, QStringLiteral("app"));
  ASSERT_TRUE(list(Page::English).isOpen());
  EXPECT_EQ(list(Page::English).currentRow(), -1);
  QTest::keyClick(edit, Qt::Key_Return);
  // The page searched "app", which is no word of the file; the list made way.
  EXPECT_EQ(messages(), QStringList{QStringLiteral("没有搜索到该文字!")});
  EXPECT_FALSE(list(Page::English).isOpen());
  EXPECT_EQ(control<platform::TextBox>("txtEnglishSearch").Text(), QStringLiteral("app"));

  QTest::keyClicks(edit, QStringLiteral("l"));
  ASSERT_TRUE(list(Page::English).isOpen());
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(control<platform::TextBox>("txtEnglishSearch").Text(), QStringLiteral("apple"));
  EXPECT_TRUE(control<platform::BrowserPane>("bwsEnglishResult").PageText().contains(QStringLiteral("apple")));
  EXPECT_EQ(messages().size(), 1);
}

TEST_F(SuggestionKeys, AListClosedByItsPageStaysClosedUntilTheUserTypes) {
  QWidget* edit = focus("txtEnglishSearch");
  QTest::keyClicks(edit, QStringLiteral("app"));
  ASSERT_TRUE(list(Page::English).isOpen());
  // The page's own button, as a click or its access key presses it.
  control<ctlAButton>("cmdSearchEnglish").events.Click();
  EXPECT_FALSE(list(Page::English).isOpen());
  list(Page::English).update();  // new rows come in (the index was built again)
  EXPECT_FALSE(list(Page::English).isOpen());
  QTest::keyClicks(edit, QStringLiteral("l"));
  EXPECT_TRUE(list(Page::English).isOpen());

  // The window moves, or another window becomes active: the list would stand apart.
  QWidget* top = window->form().widget();
  top->move(top->pos() + QPoint(30, 20));
  EXPECT_FALSE(list(Page::English).isOpen());
  QTest::keyClick(edit, Qt::Key_Backspace);
  ASSERT_TRUE(list(Page::English).isOpen());
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(top, &deactivate);
  EXPECT_FALSE(list(Page::English).isOpen());

  // The box loses the focus: the list goes with it.
  QTest::keyClicks(edit, QStringLiteral("l"));
  ASSERT_TRUE(list(Page::English).isOpen());
  focus("txtSearchCE");
  EXPECT_FALSE(list(Page::English).isOpen());
}

// A screen reader hears of the list through the box's description (the events that carry it are
// checked over AT-SPI in accessibility_end_to_end.py).
TEST_F(SuggestionKeys, TheBoxDescribesItsOpenListForAScreenReader) {
  QWidget* edit = focus("txtSearchLexicon");
  QTest::keyClicks(edit, QStringLiteral("diannao"));
  ASSERT_TRUE(list(Page::Word).isOpen());
  const QString opened = edit->accessibleDescription();
  EXPECT_EQ(opened, Tavrel::describeSuggestions(list(Page::Word).rowCount(), 0, list(Page::Word).rowText(0)));
  EXPECT_TRUE(opened.contains(QStringLiteral("电脑 diàn nǎo computer"))) << opened.toStdString();
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->accessibleDescription(),
            Tavrel::describeSuggestions(list(Page::Word).rowCount(), 1, list(Page::Word).rowText(1)));
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_TRUE(edit->accessibleDescription().isEmpty());

  // On the English page no row is current until the user moves to one.
  QWidget* english = focus("txtEnglishSearch");
  QTest::keyClicks(english, QStringLiteral("app"));
  ASSERT_TRUE(list(Page::English).isOpen());
  EXPECT_EQ(english->accessibleDescription(), QStringLiteral("输入建议 2 项"));
}

}  // namespace
