// SPDX-License-Identifier: MIT
// Switching tabs: events, page shifts of the placed controls, keys, access keys, the wheel,
// and editing the tab set.
#include "TabFixture.h"

using namespace platform;

namespace {

// Turns each event raised into a line of text, in the order raised. Its BeforeTabSwitch handler
// never sets cancel, so switches go through.
struct SwitchLog {
  QStringList events;
  void attach(ctlAeroTab& tab) {
    tab.events.BeforeTabSwitch = [this](short to, bool&) { events.append(QStringLiteral("before %1").arg(to)); };
    tab.events.TabSwitch = [this](short from) { events.append(QStringLiteral("switch from %1").arg(from)); };
    tab.events.TabInsert = [this](std::int32_t& at) { events.append(QStringLiteral("insert %1").arg(at)); };
    tab.events.TabRemove = [this](std::int32_t& at) { events.append(QStringLiteral("remove %1").arg(at)); };
    tab.events.MouseScrollUp = [this] { events.append(QStringLiteral("scroll up")); };
    tab.events.MouseScrollDown = [this] { events.append(QStringLiteral("scroll down")); };
  }
};

}  // namespace

// Values -1, 6 and 100 all select tab 0, and LastActiveTab keeps the tab left, 3. Selecting the
// tab already active raises no event at all.
TEST_F(TabFixture, OutOfRangeIndexesSelectTabZeroAndTheSameIndexDoesNothing) {
  SwitchLog log;
  log.attach(*tab);
  for (int v : {-1, 6, 100}) {
    tab->setActiveTab(3);
    tab->setActiveTab(v);
    EXPECT_EQ(tab->ActiveTab(), 0) << v;
    EXPECT_EQ(tab->LastActiveTab(), 3) << v;
  }
  log.events.clear();
  tab->setActiveTab(0);
  EXPECT_TRUE(log.events.isEmpty());
}

// With tab 0 active, a control on page n sits at 120 − n·10000 twips, so words starts at −19880.
// Switching to tab 2 adds 2·10000 to every placed control: words 120, home 20120, about −49880 +
// 20000 = −29880. 120 twips is 8 pixels. BeforeTabSwitch fires before TabSwitch, and the hot tab
// follows the switch.
TEST_F(TabFixture, SwitchingSlidesEveryPlacedControlByWholePages) {
  Label& home = placeOnPage(0);
  Label& words = placeOnPage(2);
  Label& about = placeOnPage(5);
  SwitchLog log;
  log.attach(*tab);
  tab->setActiveTab(2);
  EXPECT_EQ(words.Left(), 120);  // from −19880
  EXPECT_EQ(home.Left(), 20120);
  EXPECT_EQ(about.Left(), -29880);
  EXPECT_EQ(words.widget()->x(), 8);
  EXPECT_EQ(log.events, (QStringList{QStringLiteral("before 2"), QStringLiteral("switch from 0")}));
  EXPECT_EQ(tab->HotTab(), 2);
  tab->setActiveTab(5);
  EXPECT_EQ(about.Left(), 120);
  tab->setActiveTab(0);
  EXPECT_EQ(home.Left(), 120);
  EXPECT_EQ(words.Left(), -19880);  // exactly back, whatever the pixel rounding on the way
}

// The cancel leaves tab 1 active with 0 as the last tab, raises no TabSwitch, and leaves words at
// its tab-1 place, −19880 + 10000 = −9880.
TEST_F(TabFixture, ACancelledSwitchChangesNothing) {
  Label& words = placeOnPage(2);
  tab->setActiveTab(1);
  bool switched = false;
  tab->events.BeforeTabSwitch = [](short, bool& cancel) { cancel = true; };
  tab->events.TabSwitch = [&](short) { switched = true; };
  tab->setActiveTab(2);
  EXPECT_EQ(tab->ActiveTab(), 1);
  EXPECT_EQ(tab->LastActiveTab(), 0);
  EXPECT_EQ(words.Left(), -9880);
  EXPECT_FALSE(switched);
}

TEST_F(TabFixture, ArrowKeysWrapAndStopAtADisabledNeighbour) {
  struct Case {
    const char* what;
    int from;
    int disabled;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expected;
  } cases[] = {{"right on the last tab", 5, -1, Qt::Key_Right, Qt::NoModifier, 0},
               {"left on tab 0", 0, -1, Qt::Key_Left, Qt::NoModifier, 5},
               {"right with shift still switches", 1, -1, Qt::Key_Right, Qt::ShiftModifier, 2},
               {"ctrl+page down", 1, -1, Qt::Key_PageDown, Qt::ControlModifier, 2},
               {"ctrl+page up", 1, -1, Qt::Key_PageUp, Qt::ControlModifier, 0},
               {"page down alone", 1, -1, Qt::Key_PageDown, Qt::NoModifier, 1},
               {"right into a disabled tab", 1, 2, Qt::Key_Right, Qt::NoModifier, 1},
               {"right on the last tab, tab 0 disabled", 5, 0, Qt::Key_Right, Qt::NoModifier, 5},
               {"left on tab 0, last disabled", 0, 5, Qt::Key_Left, Qt::NoModifier, 0},
               {"down does nothing", 1, -1, Qt::Key_Down, Qt::NoModifier, 1},
               {"home does nothing", 3, -1, Qt::Key_Home, Qt::NoModifier, 3}};
  for (const Case& c : cases) {
    tab->setActiveTab(c.from);
    // Each case re-enables every tab except c.disabled; −1 leaves all six enabled.
    for (int i = 0; i < 6; ++i) tab->setTabEnabled(i, i != c.disabled);
    short reported = 0;
    tab->events.KeyDown = [&](short& code, short&) { reported = code; };
    key(c.key, c.modifiers);
    EXPECT_EQ(tab->ActiveTab(), c.expected) << c.what;
    EXPECT_NE(reported, 0) << c.what;  // KeyDown follows, switched or not
  }
}

// Alt+A picks the next tab with key A that is neither active nor disabled. From tab 0 that is tab
// 1. From tab 1 it skips 1, which is active, and 2, which is disabled, and lands on tab 3.
TEST_F(TabFixture, AccessKeysSkipTheActiveAndDisabledTabs) {
  tab->setTabCaption(1, QStringLiteral("&Alpha"));
  tab->setTabCaption(2, QStringLiteral("&Apple"));
  tab->setTabCaption(3, QStringLiteral("&Avocado"));
  tab->setTabEnabled(2, false);
  tab->SetFocus();
  key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(tab->ActiveTab(), 1);
  key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(tab->ActiveTab(), 3);  // 1 is active, 2 disabled
}

// A delta of −120 moves to the next tab and wraps from 5 to 0, raising MouseScrollUp first. A
// delta of +120 moves back but stops at tab 0 without wrapping, raising only MouseScrollDown.
TEST_F(TabFixture, WheelTowardTheUserGoesOnAndWrapsAwayGoesBackAndStops) {
  SwitchLog log;
  log.attach(*tab);
  tab->setActiveTab(5);
  log.events.clear();
  wheel(-120);
  EXPECT_EQ(tab->ActiveTab(), 0);
  EXPECT_EQ(log.events.value(0), QStringLiteral("scroll up"));
  log.events.clear();
  wheel(120);
  EXPECT_EQ(tab->ActiveTab(), 0);
  EXPECT_EQ(log.events, QStringList{QStringLiteral("scroll down")});
  tab->setTabEnabled(1, false);
  wheel(-120);
  EXPECT_EQ(tab->ActiveTab(), 1);  // the wheel does not look at the target
  wheel(-120);
  EXPECT_EQ(tab->ActiveTab(), 1);  // but does nothing while the active tab is disabled
  tab->setTabEnabled(1, true);
  tab->setUseMouseWheelScroll(false);
  wheel(-120);
  EXPECT_EQ(tab->ActiveTab(), 1);
}

// With tab 4 active, a count of 3 makes the last remaining tab, 2, active. No switch event is
// raised and no control moves. Raising the count to 5 adds enabled tabs captioned "Tab n".
TEST_F(TabFixture, LoweringTheCountPullsTheActiveTabInQuietly) {
  Label& words = placeOnPage(2);
  tab->setActiveTab(4);
  SwitchLog log;
  log.attach(*tab);
  const int wordsLeft = words.Left();
  tab->setTabCount(3);
  EXPECT_EQ(tab->ActiveTab(), 2);
  EXPECT_TRUE(log.events.isEmpty());
  EXPECT_EQ(words.Left(), wordsLeft);
  tab->setTabCount(5);
  EXPECT_EQ(tab->TabCaption(4), QStringLiteral("Tab 4"));
  EXPECT_TRUE(tab->TabEnabled(4));
}

// Index −1 inserts before the first tab and makes the new tab active. The event reports −1 as
// given. Every existing page moves on by one, so each control moves left 10000: home goes from 120
// to −9880 and words from −19880 to −29880.
TEST_F(TabFixture, InsertingFirstMovesEveryPageOnAndActivatesTheNewTab) {
  Label& home = placeOnPage(0);
  Label& words = placeOnPage(2);
  SwitchLog log;
  log.attach(*tab);
  tab->InsertTab(-1, QStringLiteral("&New"));
  EXPECT_EQ(tab->TabCount(), 7);
  EXPECT_EQ(tab->TabCaption(0), QStringLiteral("&New"));
  EXPECT_EQ(tab->TabCaption(1), QString::fromUtf8("首页"));
  EXPECT_EQ(tab->TabCaption(6), QString::fromUtf8("关于软件"));
  EXPECT_EQ(tab->AccessKeyList(), QStringLiteral("N"));
  EXPECT_EQ(tab->ActiveTab(), 0);
  EXPECT_EQ(home.Left(), -9880);  // now page 1
  EXPECT_EQ(words.Left(), -29880);
  EXPECT_EQ(log.events.last(), QStringLiteral("insert -1"));
}

// Index TabCount() − 1 places the new tab after the last one. The active tab and its controls stay
// where they were.
TEST_F(TabFixture, InsertingAfterTheLastAppendsAndKeepsTheActivePage) {
  Label& words = placeOnPage(2);
  tab->setActiveTab(2);
  tab->InsertTab(tab->TabCount() - 1, QStringLiteral("Last"));
  EXPECT_EQ(tab->TabCount(), 7);
  EXPECT_EQ(tab->TabCaption(6), QStringLiteral("Last"));
  EXPECT_EQ(tab->ActiveTab(), 2);
  EXPECT_EQ(words.Left(), 120);
}

// Removing tab 1 while tab 3 is active keeps the same page active, now numbered 2. The removed
// page's control is parked at 120 − 10000 + 60000 + 20000 = 70120.
TEST_F(TabFixture, RemovingATabBeforeTheActiveOneKeepsThePage) {
  Label& chars = placeOnPage(1);
  Label& words = placeOnPage(2);
  Label& english = placeOnPage(3);
  tab->setActiveTab(3);
  SwitchLog log;
  log.attach(*tab);
  tab->RemoveTab(1);
  EXPECT_EQ(tab->TabCount(), 5);
  EXPECT_EQ(tab->TabCaption(1), QString::fromUtf8("汉语词典"));
  EXPECT_EQ(tab->ActiveTab(), 2);
  EXPECT_EQ(english.Left(), 120);
  EXPECT_EQ(words.Left(), 10120);  // page 1 now, one page right of the active page
  EXPECT_EQ(chars.Left(), 120 - 10000 + 6 * 10000 + 2 * 10000);  // parked right of every page
  EXPECT_EQ(log.events.last(), QStringLiteral("remove 1"));
}

// Removing the active tab activates the tab that moves into its index, or the new last tab if it
// was the last. Removing a tab after the active one leaves the active index alone.
TEST_F(TabFixture, RemovingTheActiveTabActivatesTheOneThatTookItsPlace) {
  tab->setActiveTab(2);
  tab->RemoveTab(2);
  EXPECT_EQ(tab->ActiveTab(), 2);
  EXPECT_EQ(tab->TabCaption(2), QString::fromUtf8("英汉字典"));
  tab->setActiveTab(4);
  tab->RemoveTab(4);  // the last one
  EXPECT_EQ(tab->ActiveTab(), 3);
  tab->setActiveTab(1);
  tab->RemoveTab(3);  // after the active one
  EXPECT_EQ(tab->ActiveTab(), 1);
}

// Index 6 is past the last tab, and a strip with a single tab keeps it. Neither removal changes
// the count or raises an event.
TEST_F(TabFixture, RemovingTheOnlyTabOrNoTabDoesNothing) {
  SwitchLog log;
  log.attach(*tab);
  tab->RemoveTab(6);
  EXPECT_EQ(tab->TabCount(), 6);
  tab->setTabCount(1);
  log.events.clear();
  tab->RemoveTab(0);
  EXPECT_EQ(tab->TabCount(), 1);
  EXPECT_TRUE(log.events.isEmpty());
}

// The cancelled switch to tab 0 ends both the insert and the remove before either changes the tab
// set or raises its event.
TEST_F(TabFixture, ACancelledSwitchToTabZeroAbandonsInsertAndRemove) {
  tab->setActiveTab(2);
  tab->events.BeforeTabSwitch = [](short, bool& cancel) { cancel = true; };
  bool edited = false;
  tab->events.TabInsert = [&](std::int32_t&) { edited = true; };
  tab->events.TabRemove = [&](std::int32_t&) { edited = true; };
  tab->InsertTab(0, QStringLiteral("x"));
  tab->RemoveTab(1);
  EXPECT_EQ(tab->TabCount(), 6);
  EXPECT_FALSE(edited);
}

// Left 120 is the first page, −9880 the second and −19880 the third. Left 0 counts as the second
// page too, page 1.
TEST_F(TabFixture, PageOfAControlCountsZeroAsPageOne) {
  EXPECT_EQ(tab->PageOfControl(120), 0);
  EXPECT_EQ(tab->PageOfControl(0), 1);
  EXPECT_EQ(tab->PageOfControl(-9880), 1);
  EXPECT_EQ(tab->PageOfControl(-19880), 2);
}
