// SPDX-License-Identifier: MIT
// The history and the word list in the real main window: Alt+Left and Alt+Right restore a page,
// its box and its result without searching again; Ctrl+D and the context menus add words; the home
// page shows both lists after a restart; damaged files are set aside with a notice.
#include "DataFilesFixture.h"
#include "WindowControls.h"

#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/history/LearnerMemory.h"
#include "dictionary/history/LookupHistory.h"
#include "dictionary/history/WordList.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/SaveFileDialog.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/EnvironmentSetting.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::BrowserPane;
using platform::ListView;
using platform::TextBox;
using suite::test::windowControl;
using Tavrel::FoundWord;

// Tab indices on tabFrame. The test at 115 relies on the page at kCeTab - 1 standing just left of
// the Chinese-to-English page.
constexpr int kWordTab = 2, kCeTab = 4;

// Each test gets its own data folder, its own XDG_DATA_HOME and scripted message boxes. It also
// gets a main window opened in SetUp, so the history and word list always start empty.
class LearnerMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::app::setIdentity(QStringLiteral("Tavrel"), QStringLiteral("Tavrel Suite"));
    platform::app::setPath(folder.path());
    // The home page has its own paragraph, so the tests can check that the added lists leave that
    // content in place.
    folder.dir().write("HTML\\Index.htm", "<html><body><p>home page</p></body></html>");
    // The Chinese-to-English result template with its two placeholders; the result pane shows it
    // filled for each look-up.
    folder.dir().write("HTML\\CE.htm", "<html><body><p>%1</p><div>%2</div></body></html>");
    // Each line is word=[reading] followed by senses separated by ';'. The first sense ("hello" of
    // "hello; hi") is what Ctrl+D later stores as the meaning.
    folder.dir().write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=[nǐ hǎo] hello; hi\r\n"
                                                           u"你们=[nǐ men] you (plural)\r\n"));
    // All files are written before the window is built, so it finds them from its first look-up.
    open();
  }
  void open() {
    // The old window is destroyed before the new one is constructed. A second call therefore acts
    // as a restart, and the new window reads whatever the old one left in the data home.
    window.reset();
    window = std::make_unique<Tavrel::frmMain>();
    window->Show();
    // Making the form active and draining pending events lets focus changes and key clicks reach
    // it on the offscreen platform.
    QApplication::setActiveWindow(window->form().widget());
    QApplication::processEvents();
  }

  template <typename T>
  T& control(const char* name) const { return windowControl<T>(*window, name); }
  int activeTab() const { return control<ctlAeroTab>("tabFrame").ActiveTab(); }

  // Types `text` into the page's box and presses Enter, as the user does.
  void lookUp(int tab, const char* box, const QString& text) {
    // The tab is switched first so the box is on the visible page and can take focus; Enter goes
    // to whatever widget has focus.
    control<ctlAeroTab>("tabFrame").setActiveTab(tab);
    control<TextBox>(box).setText(text);
    focusOn(box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void lookUpCe(const QString& text) { lookUp(kCeTab, "txtSearchCE", text); }
  void focusOn(const char* name) {
    // An ASSERT inside this void helper only returns from the helper, so a failed focus still lets
    // the calling test go on; the streamed name shows which control it was.
    QWidget* target = control<platform::Control>(name).widget();
    target->setFocus();
    // setFocus need not take effect at once, so this waits until the focus widget really is the
    // target.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == target; })) << name;
  }
  static void keyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sending the key to the focused widget lets the shortcut pass through the same handling as a
    // real key press.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // The home pane's source is where the recent look-ups and the word list are inserted.
  QString home() const { return control<BrowserPane>("bwsIndex").PageSource(); }

  // Members are built in order and destroyed in reverse. The window goes first, before the message
  // boxes, the data folder and the environment setting are undone.
  suite::test::TempDir dataHome;
  // Redirecting XDG_DATA_HOME keeps the word list and history under dataHome; the damaged-file
  // test writes tavrel-suite/word-list.txt there.
  suite::test::EnvironmentSetting dataHomeSetting{"XDG_DATA_HOME", dataHome.path()};
  suite::test::DataFilesFolder folder;
  // boxes.shown() lists the message boxes raised; tests compare its size to prove that no search
  // or no notice took place.
  platform::testing::ScriptedMessageBoxes boxes;
  std::unique_ptr<Tavrel::frmMain> window;
};

TEST_F(LearnerMemoryTest, AltLeftAndAltRightRestoreTheKeptResultWithoutSearching) {
  lookUpCe(QStringLiteral("你好"));
  // Because this look-up is left out, a single Alt+Left from 你们 lands on 你好.
  lookUp(kWordTab, "txtSearchLexicon", QStringLiteral("中"));  // not found: not recorded
  lookUpCe(QStringLiteral("你们"));
  auto& pane = control<BrowserPane>("bwsCEResult");
  ASSERT_TRUE(pane.PageText().contains(QStringLiteral("you (plural)")));
  // Without its lexicon a new search would fail: what comes back was kept.
  folder.remove("Data\\Base4.lxd");
  // A search without the removed lexicon would raise a box, so an unchanged count after the steps
  // shows that the results came from what history kept.
  const auto boxesBefore = boxes.shown().size();

  // Alt+Left is pressed from the home page, yet it still brings back the Chinese-to-English page
  // the step belongs to.
  control<ctlAeroTab>("tabFrame").setActiveTab(0);
  focusOn("bwsIndex");
  keyAtFocus(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(activeTab(), kCeTab);
  EXPECT_EQ(control<TextBox>("txtSearchCE").Text(), QStringLiteral("你好"));
  EXPECT_TRUE(pane.PageText().contains(QStringLiteral("hello; hi")));
  keyAtFocus(Qt::Key_Left, Qt::AltModifier);  // the first step: nothing before it
  EXPECT_EQ(control<TextBox>("txtSearchCE").Text(), QStringLiteral("你好"));
  keyAtFocus(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(control<TextBox>("txtSearchCE").Text(), QStringLiteral("你们"));
  EXPECT_TRUE(pane.PageText().contains(QStringLiteral("you (plural)")));
  EXPECT_EQ(boxes.shown().size(), boxesBefore) << "no search ran";

  // On the tab strip the arrows keep changing pages, with Alt too.
  focusOn("tabFrame");
  // On the tab strip Alt+Left only moves to the neighbouring page (tab 3); the box still holds 你们,
  // so no history step was taken.
  keyAtFocus(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(activeTab(), kCeTab - 1);
  EXPECT_EQ(control<TextBox>("txtSearchCE").Text(), QStringLiteral("你们"));
}

TEST_F(LearnerMemoryTest, StepsBackToAListRowThatWasClearedMeanwhile) {
  folder.dir().write("Data\\Base2.lxd", QByteArray());
  // Character lines are character=total strokes|radical strokes|radical|code|reading, as in the
  // radical index tests.
  folder.dir().write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n人=2|2|人|wwww|rén\r\n"));
  lookUp(1, "txtSearchText", QStringLiteral("中"));
  lookUp(1, "txtSearchText", QStringLiteral("人"));
  auto& list = control<ListView>("lvwSearchResult");
  // With the rows gone, the step back has to rebuild the list from what history kept rather than
  // reselect an existing row.
  list.ListItems().Clear();
  keyAtFocus(Qt::Key_Left, Qt::AltModifier);
  ASSERT_EQ(list.ListItems().Count(), 1);
  EXPECT_EQ(list.SelectedItem(), list.ListItems().Find(QStringLiteral("中")));
  // Items are numbered from 1. Sub-item 5 is the fifth field of the line "中=4|1|丨|khk|zhōng", the
  // reading.
  EXPECT_EQ(list.ListItems().Item(1)->ListSubItems().Item(5), QStringLiteral("zhōng"));
  EXPECT_EQ(control<TextBox>("txtSearchText").Text(), QStringLiteral("中"));

  // Ctrl+D adds the selected row's character, its meaning taken from the Chinese-to-English file.
  folder.dir().write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n中=[zhōng] middle; centre\r\n"));
  // The Chinese-to-English file was rewritten after the look-up, so the stored meaning "middle"
  // (the sense before ';') shows that the meaning is read when Ctrl+D is pressed.
  keyAtFocus(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(window->learnerMemory().words().entries(),
            (QList<FoundWord>{{QStringLiteral("中"), QStringLiteral("zhōng"), QStringLiteral("middle")}}));
}

TEST_F(LearnerMemoryTest, CtrlDAddsTheWordWhichTheHomePageShowsAfterARestart) {
  lookUpCe(QStringLiteral("你好"));
  keyAtFocus(Qt::Key_D, Qt::ControlModifier);
  // A second Ctrl+D on the same word leaves the list at one entry.
  keyAtFocus(Qt::Key_D, Qt::ControlModifier);  // once only
  const FoundWord hello{QStringLiteral("你好"), QStringLiteral("nǐ hǎo"), QStringLiteral("hello")};
  EXPECT_EQ(window->learnerMemory().words().entries(), QList<FoundWord>{hello});
  // A word is shown on the home page as bold word, bracketed reading, then meaning.
  EXPECT_TRUE(home().contains(QStringLiteral("<b>你好</b> [nǐ hǎo] hello")));
  EXPECT_TRUE(home().contains(QStringLiteral("<p>home page</p>"))) << "the page's own content stays";

  open();  // a restart: the lists come back once the window has painted
  // The lists appear only once the window has painted, so this waits for their heading before
  // checking them.
  ASSERT_TRUE(QTest::qWaitFor([&] { return home().contains(QStringLiteral("最近查过")); }));
  EXPECT_TRUE(home().contains(QStringLiteral("<b>你好</b> [nǐ hǎo] hello")));
  EXPECT_EQ(window->learnerMemory().recent().items(), (QList<Tavrel::history::Lookup>{{3, QStringLiteral("你好")}}));
  // The lists are put into the page's source while the pane stays at the home page's own file.
  EXPECT_EQ(control<BrowserPane>("bwsIndex").LocationURL(),
            QUrl::fromLocalFile(folder.file("HTML/Index.htm")).toString());

  window->learnerMemory().removeWord(QStringLiteral("你好"));
  // Removing a word updates the home page at once, and the restart below finds the removal saved.
  EXPECT_FALSE(home().contains(QStringLiteral("<b>你好</b>")));
  open();
  EXPECT_TRUE(window->learnerMemory().words().entries().isEmpty());
}

TEST_F(LearnerMemoryTest, ExportsThroughTheSaveDialog) {
  lookUpCe(QStringLiteral("你好"));
  keyAtFocus(Qt::Key_D, Qt::ControlModifier);
  QStringList asked;
  // The hook stands in for the save dialog. It picks the file by the suggested name: a name ending
  // in .csv goes to out.csv, any other to anki.txt.
  platform::setSaveFileNameHook([&](const QString& title, const QString& name) {
    asked << title;
    return name.endsWith(QStringLiteral(".csv")) ? dataHome.file("out.csv") : dataHome.file("anki.txt");
  });
  window->learnerMemory().exportAnki();
  window->learnerMemory().exportCsv();
  // The hook is cleared so later code gets the ordinary dialog again.
  platform::setSaveFileNameHook(nullptr);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_EQ(suite::test::contentOf(dataHome.file("anki.txt")),
            QStringLiteral("#separator:tab\n#html:true\n#tags column:3\n你好\tnǐ hǎo<br>hello\t\n").toUtf8());
  EXPECT_EQ(suite::test::contentOf(dataHome.file("out.csv")),
            "\xEF\xBB\xBF" + QStringLiteral("word,reading,meaning\r\n你好,nǐ hǎo,hello\r\n").toUtf8());
}

TEST_F(LearnerMemoryTest, ADamagedWordListIsSetAsideWithANoticeAndTheHistoryKept) {
  lookUpCe(QStringLiteral("你好"));
  // The window is destroyed before the damaged text is written, so nothing the closing window
  // writes can replace it before the next window reads it.
  window.reset();
  dataHome.write("tavrel-suite/word-list.txt", "not a word list\n");
  open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return home().contains(QStringLiteral("最近查过")); }));
  // The one box is the notice, and it names the set-aside copy, whose name begins
  // word-list.txt.damaged-.
  ASSERT_EQ(boxes.shown().size(), 1);
  EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("word-list.txt.damaged-")));
  EXPECT_EQ(window->learnerMemory().recent().items().size(), 1);
  const QStringList files = QDir(dataHome.file("tavrel-suite")).entryList(QDir::Files);
  // Two files remain in the folder: the set-aside copy holding the damaged text unchanged, and one
  // other.
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(suite::test::contentOf(dataHome.file("tavrel-suite/" + files.filter("damaged").value(0))),
            "not a word list\n");
}

}  // namespace
