// SPDX-License-Identifier: MIT
// What a screen reader learns of the main window's drawn buttons through Qt's accessibility
// interfaces: role, name without the access-key marker, state, and the press action.
#include "DataFilesFixture.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/frmMain.h"
#include "platform/App.h"
#include "platform/accessibility/AccessibleControls.h"
#include "platform/accessibility/IntrinsicControlAccessible.h"
#include "platform/controls/Control.h"
#include "platform/controls/ListView.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::accessibility::nameFromCaption;

// Each pair is a caption and the name a reader should hear: a lone & before a letter is dropped, a
// doubled && reads as one &, and an & at the very end, with no letter after it, is kept.
TEST(AccessibleName, DropsAccessKeyMarkers) {
  const std::pair<QString, QString> cases[] = {{QStringLiteral("开始搜索(&S)"), QStringLiteral("开始搜索(S)")},
                                               {"Save && &quit", "Save & quit"},
                                               {"plain", "plain"},
                                               {"trailing&", "trailing&"},
                                               {"", ""}};
  // The caption is streamed into the failure message, so a failing case says which one it was.
  for (const auto& [caption, name] : cases) EXPECT_EQ(nameFromCaption(caption), name) << caption.toStdString();
}

// Each test drives the real main window. `folder`, `boxes` and `window` are built in that order,
// before SetUp runs.
class WindowAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    // The app path is set after the window is constructed but before Show, so anything Show reads
    // through that path comes from the test's own data folder.
    platform::app::setPath(folder.path());
    window.Show();
    // Lets the events queued by Show run before a test queries widgets or their accessible
    // interfaces.
    QApplication::processEvents();
  }
  // The drawn button named `name` in the window's controls; the pointer that find returns is
  // dereferenced here without a check.
  ctlAButton& button(const char* name) { return *window.controls().find<ctlAButton>(QString::fromLatin1(name)); }
  // Qt's interface for the button's widget: what a screen reader is given for that button.
  static QAccessibleInterface* accessible(ctlAButton& b) { return QAccessible::queryAccessibleInterface(b.widget()); }

  suite::test::DataFilesFolder folder;
  platform::testing::ScriptedMessageBoxes boxes;
  Tavrel::frmMain window;
};

// Four buttons that live on pages other than the home page. Each is a push button named by its
// caption without the access-key marker, and each is enabled, yet invisible and unfocusable until
// its page is shown.
TEST_F(WindowAccessibility, ButtonsArePushButtonsNamedByTheirCaptions) {
  const std::pair<const char*, const char16_t*> names[] = {{"cmdSearchText", u"开始搜索(S)"},
                                                           {"cmdDescribe", u"该字解释(D)"},
                                                           {"cmdClearResult", u"清空列表(R)"},
                                                           {"cmdSearchCE", u"搜索汉语(T)"}};
  for (const auto& [name, expected] : names) {
    QAccessibleInterface* a = accessible(button(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->role(), QAccessible::Button) << name;
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf16(expected)) << name;
    EXPECT_FALSE(a->state().disabled) << name;
    // The window opens on the home page: these buttons lie on pages out of view.
    EXPECT_FALSE(a->state().focusable) << name;
    EXPECT_TRUE(a->state().invisible) << name;
  }
  // Tab 1 holds cmdSearchText: once that page is active, the same button becomes focusable and
  // visible, so these states follow the active tab.
  window.controls().find<ctlAeroTab>(QStringLiteral("tabFrame"))->setActiveTab(1);
  EXPECT_TRUE(accessible(button("cmdSearchText"))->state().focusable);
  EXPECT_FALSE(accessible(button("cmdSearchText"))->state().invisible);

  // A caption changed at run time is what the reader says next; a disabled button says so.
  ctlAButton& search = button("cmdSearchText");
  // The name is read again on each query, so the new caption is what the reader says next, with no
  // separate notice to Qt.
  search.setCaption(QStringLiteral("搜索中..."));
  search.setEnabled(false);
  EXPECT_EQ(accessible(search)->text(QAccessible::Name), QStringLiteral("搜索中..."));
  EXPECT_TRUE(accessible(search)->state().disabled);
  // A disabled button also loses the focusable state, even on the page in view.
  EXPECT_FALSE(accessible(search)->state().focusable);
}

// Adds one row to the lexicon result list. A press on cmdClearLexicon should then empty it, the
// same as a click.
TEST_F(WindowAccessibility, PressActionClicksTheButton) {
  auto* words = window.controls().find<platform::ListView>(QStringLiteral("lvwLexiconResult"));
  ASSERT_NE(words->ListItems().Add("一心一意", "一心一意"), nullptr);
  QAccessibleActionInterface* actions = accessible(button("cmdClearLexicon"))->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The press returns before the click runs (a click may open a modal box); the click follows.
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Right after doAction the row is still there, because the click is queued, not run inside the
  // press; qWaitFor spins the event loop until it runs.
  EXPECT_EQ(words->ListItems().Count(), 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return words->ListItems().Count() == 0; }));

  // A disabled button ignores the press.
  ASSERT_NE(words->ListItems().Add("一心一意", "一心一意"), nullptr);
  button("cmdClearLexicon").setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Gives a queued click the chance to run, so a count still at 1 shows the press was dropped, not
  // just delayed.
  QApplication::processEvents();
  EXPECT_EQ(words->ListItems().Count(), 1);
}

// Key bindings come from each caption's access key, as Alt plus the capital letter; "开始搜索(S)"
// gives Alt+S.
TEST_F(WindowAccessibility, ButtonsAndTabsReportTheirAccessKeysAndTakeFocus) {
  QAccessibleInterface* search = accessible(button("cmdSearchText"));
  const QString press = QAccessibleActionInterface::pressAction();
  EXPECT_EQ(search->actionInterface()->keyBindingsForAction(press), QStringList{"Alt+S"});
  EXPECT_EQ(accessible(button("cmdDescribe"))->actionInterface()->keyBindingsForAction(press), QStringList{"Alt+D"});
  auto* strip = window.controls().find<ctlAeroTab>(QStringLiteral("tabFrame"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip->widget());
  EXPECT_TRUE(list->child(1)->actionInterface()->keyBindingsForAction(press).isEmpty());  // "汉语字典" marks none

  // A button out of view takes no focus; the tab's focus action shows its page and focuses the strip.
  const QString setFocus = QAccessibleActionInterface::setFocusAction();
  ASSERT_TRUE(search->actionInterface()->actionNames().contains(setFocus));
  // The window still shows the home page, so this focus request on a button whose page is hidden
  // leaves focus elsewhere.
  search->actionInterface()->doAction(setFocus);
  EXPECT_NE(QApplication::focusWidget(), button("cmdSearchText").widget());
  // The tab's focus action makes tab 1 active, and this shows the search button's page; only after
  // that does the same request on the button take effect. The order of these steps matters.
  list->child(1)->actionInterface()->doAction(setFocus);
  EXPECT_EQ(strip->ActiveTab(), 1);
  search->actionInterface()->doAction(setFocus);
  EXPECT_EQ(QApplication::focusWidget(), button("cmdSearchText").widget());
}

// Qt's own controls: their names come from their labels, and their visibility follows the active
// tab, as with the drawn buttons.
TEST_F(WindowAccessibility, QtsControlsAreNamedByTheirLabelsAndHiddenOutOfView) {
  const auto control = [this](const char* name) {
    return QAccessible::queryAccessibleInterface(window.controls().find<platform::Control>(QString::fromLatin1(name))->widget());
  };
  QAccessibleInterface* box = control("txtSearchText");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::EditableText);
  // The name is the label's text without the trailing full-width colon: the label "需要查什么字：" names
  // the box "需要查什么字".
  EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("需要查什么字"));
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_FALSE(labels.isEmpty());
  EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("需要查什么字："));
  EXPECT_TRUE(box->state().invisible);
  EXPECT_FALSE(box->state().focusable);
  EXPECT_NE(box->textInterface(), nullptr);  // Qt's own text interface is handed on

  EXPECT_EQ(control("lvwLexiconResult")->text(QAccessible::Name), QStringLiteral("查询结果"));
  // The result browser has the Document role, so a reader treats it as a page of text.
  QAccessibleInterface* result = control("bwsCEResult");
  EXPECT_EQ(result->role(), QAccessible::Document);
  EXPECT_EQ(result->text(QAccessible::Name), QStringLiteral("查询结果"));
  QAccessibleInterface* home = control("bwsIndex");
  EXPECT_EQ(home->text(QAccessible::Name), QStringLiteral("首页"));
  EXPECT_FALSE(home->state().invisible);

  // Switching to tab 1 turns the box visible and focusable, and the home browser invisible, in one
  // step.
  window.controls().find<ctlAeroTab>(QStringLiteral("tabFrame"))->setActiveTab(1);
  EXPECT_FALSE(box->state().invisible);
  EXPECT_TRUE(box->state().focusable);
  EXPECT_TRUE(home->state().invisible);

  // The form's top-level widget is reported as a window.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.form().widget())->role(), QAccessible::Window);
}

// Only the first single & followed by a letter yields a binding: "Save && &exit" skips the literal
// && and gives Alt+E. "a && b" has no access key, and a trailing & gives none either.
TEST(KeyBinding, FromTheCaptionsAccessKey) {
  using platform::accessibility::keyBindingFromCaption;
  const std::pair<QString, QString> cases[] = {{QStringLiteral("开始搜索(&S)"), "Alt+S"},
                                               {"&quit", "Alt+Q"},
                                               {"Save && &exit", "Alt+E"},
                                               {"a && b", ""},
                                               {"trailing&", ""},
                                               {"", ""}};
  for (const auto& [caption, binding] : cases)
    EXPECT_EQ(keyBindingFromCaption(caption), binding) << caption.toStdString();
}

TEST(PageText, FrameMarkersBecomeLineBreaks) {
  // U+FDD0 opens a frame and U+FDD1 closes it. Each becomes a line break, so two framed characters
  // give "\n一\n\n二\n".
  const QString text = QString(QChar(0xFDD0)) + "一" + QChar(0xFDD1) + QChar(0xFDD0) + "二" + QChar(0xFDD1);
  EXPECT_EQ(platform::accessibility::withoutFrameMarkers(text), QStringLiteral("\n一\n\n二\n"));
}

// The strip is a page-tab list with at least six tabs, and a child's index is its tab's index.
// Pressing tab 2 makes it the active tab and moves the selected state to it from home.
TEST_F(WindowAccessibility, TabStripIsAPageTabListWithPressableTabs) {
  auto* strip = window.controls().find<ctlAeroTab>(QStringLiteral("tabFrame"));
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip->widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::PageTabList);
  ASSERT_GE(list->childCount(), 6);
  QAccessibleInterface* home = list->child(0);
  QAccessibleInterface* words = list->child(2);
  EXPECT_EQ(home->role(), QAccessible::PageTab);
  EXPECT_EQ(home->text(QAccessible::Name), QStringLiteral("首页"));
  EXPECT_EQ(words->text(QAccessible::Name), QStringLiteral("汉语词典"));
  EXPECT_TRUE(home->state().selected);
  EXPECT_FALSE(words->state().selected);
  EXPECT_EQ(list->indexOfChild(words), 2);

  words->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(strip->ActiveTab(), 2);
  EXPECT_TRUE(words->state().selected);
  EXPECT_FALSE(home->state().selected);
}

}  // namespace
