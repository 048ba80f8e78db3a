// SPDX-License-Identifier: MIT
// Tab rectangles in both styles and the hit tests of clicks and pointer movements.
#include "TabFixture.h"

#include "platform/drawing/Text.h"

using namespace platform;

namespace {

// Each tab's left and right edges, in index order.
std::vector<std::pair<int, int>> spans(const ctlAeroTab& tab) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < tab.TabCount(); ++i) out.emplace_back(tab.tabInfo(i).TabRect.left, tab.tabInfo(i).TabRect.right);
  return out;
}

}  // namespace

// 585 / 6 = 97.5 rounds half to even to 98, so the tabs step by 98, and the last one ends at 584,
// one short of the width. The active tab starts at top 0 and the others at top 2.
TEST_F(TabFixture, DictionaryStripHasSixEqualTabsRoundedHalfToEven) {
  ASSERT_EQ(tab->ScaleWidth(), 585);
  const std::vector<std::pair<int, int>> expected = {{0, 98}, {98, 196}, {196, 294}, {294, 392}, {392, 490}, {490, 584}};
  EXPECT_EQ(spans(*tab), expected);
  EXPECT_EQ(tab->tabInfo(0).TabRect.top, 0);
  EXPECT_EQ(tab->tabInfo(0).TabRect.bottom, 20);
  EXPECT_EQ(tab->tabInfo(1).TabRect.top, 2);
  EXPECT_EQ(tab->tabInfo(1).TabRect.bottom, 20);
  const RECT box = tab->tabInfo(1).BoxRect;  // computed even without control boxes
  // A 10-pixel square whose right edge lies 3 pixels inside tab 1's right edge of 196.
  EXPECT_EQ(box, (RECT{183, 8, 193, 18}));
}

// 100 / 3 is about 33.3, so the tabs step by 33 and the last ends at 99. Refresh after resizing
// recomputes the rectangles.
TEST_F(TabFixture, ThreeTabsOnAHundredPixels) {
  PropertyBag bag;
  bag.set(QStringLiteral("TabCount"), 3);
  build(bag);
  tab->setSizePixels(100, 80);
  tab->Refresh();
  const std::vector<std::pair<int, int>> expected = {{0, 33}, {33, 66}, {66, 99}};
  EXPECT_EQ(spans(*tab), expected);
}

// The strip takes the larger height, 25. The active tab's top is 25 − 15 = 10, and all bottoms
// line up at 25.
TEST_F(TabFixture, ActiveTabLowerThanTheOthers) {
  tab->setActiveTabHeight(15);
  tab->setInActiveTabHeight(25);
  EXPECT_EQ(tab->StripHeight(), 25);
  EXPECT_EQ(tab->tabInfo(0).TabRect.top, 10);
  EXPECT_EQ(tab->tabInfo(0).TabRect.bottom, 25);
  EXPECT_EQ(tab->tabInfo(3).TabRect.top, 0);
  EXPECT_EQ(tab->tabInfo(3).TabRect.bottom, 25);
}

TEST_F(TabFixture, PropertyPagesPackTabsRoundTheActiveOne) {
  tab->setTabStyle(1);
  tab->setActiveTab(1);
  const RECT t0 = tab->tabInfo(0).TabRect, t1 = tab->tabInfo(1).TabRect, t2 = tab->tabInfo(2).TabRect,
             t3 = tab->tabInfo(3).TabRect;
  EXPECT_EQ(t0.left, 2);
  EXPECT_EQ(t1.left, t0.right);
  EXPECT_EQ(t2.left, t1.right);
  EXPECT_EQ(t3.left, t2.right + 1);
  // Each tab is its caption's width plus 14, measured in the inactive font even when active.
  SIZE text;
  SelectObject(tab->hDC(), CreateFont(dictionaryFont(false)));
  GetTextExtentPoint32(tab->hDC(), tab->TabCaption(1), text);
  EXPECT_EQ(t1.right - t1.left, text.cx + 14);
  SIZE first;
  GetTextExtentPoint32(tab->hDC(), tab->TabCaption(0), first);
  EXPECT_EQ(t0.right - t0.left, first.cx + 13);  // tab 0 starts at 2 and ends at its width + 1

  // Turning control boxes on widens the active tab by 21 and an inactive tab by 15.
  tab->setUseControlBox(true);
  const RECT boxed = tab->tabInfo(1).TabRect;
  EXPECT_EQ(boxed.right - boxed.left, text.cx + 14 + 21);
  EXPECT_EQ(tab->tabInfo(2).TabRect.right - tab->tabInfo(2).TabRect.left, t2.right - t2.left + 15);
}

// Row 20 still belongs to the strip, but row 21 does not. A shared column goes to the tab on the
// left, except that disabled tab 3 gives column 392 to tab 4. Each case rebuilds the strip, so an
// earlier click does not carry over.
TEST_F(TabFixture, ClicksSwitchOnlyWithinTheStripAndOnEnabledTabs) {
  struct Case {
    const char* what;
    QPoint at;
    int expected;
  } cases[] = {{"below the strip", {150, 21}, 0},
               {"on the strip's bottom line", {150, 20}, 1},
               {"on the column tabs 1 and 2 share", {196, 10}, 1},
               {"inside disabled tab 3", {340, 10}, 0},
               {"on the column disabled 3 shares with 4", {392, 10}, 4}};
  for (const Case& c : cases) {
    build(dictionaryTabSettings());
    tab->setTabEnabled(3, false);
    click(c.at);
    EXPECT_EQ(tab->ActiveTab(), c.expected) << c.what;
  }
}

// While the hover watch runs, moving elsewhere keeps the hot tab. Only TimerEvent ends the watch,
// once the pointer is outside HoverRect. A later move below the strip leaves tab 2 hot.
TEST_F(TabFixture, PointerOverAnInactiveTabMakesItHotUntilItLeavesTheTab) {
  moveTo({150, 10});
  EXPECT_EQ(tab->HotTab(), 1);
  EXPECT_TRUE(tab->IsHovering());
  EXPECT_EQ(tab->HoverRect(), tab->tabInfo(1).TabRect);
  moveTo({250, 10});  // the watch still runs: no change
  EXPECT_EQ(tab->HotTab(), 1);
  tab->TimerEvent();  // the pointer has left the hot tab's rectangle
  EXPECT_FALSE(tab->IsHovering());
  moveTo({250, 10});
  EXPECT_EQ(tab->HotTab(), 2);
  moveTo({450, 200});  // below the strip
  tab->TimerEvent();
  EXPECT_FALSE(tab->IsHovering());
  moveTo({450, 200});
  EXPECT_EQ(tab->HotTab(), 2);
}

// With the pointer parked outside the strip, the watch's own timer must end it within 500 ms.
TEST_F(TabFixture, HoverWatchEndsByItselfOnTheTimer) {
  moveTo({150, 10});
  ASSERT_TRUE(tab->IsHovering());
  parkPointer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tab->IsHovering(); }, 500));
}

// A press ends the hover watch and also activates the tab under it.
TEST_F(TabFixture, APressStopsTheHoverWatch) {
  moveTo({150, 10});
  ASSERT_TRUE(tab->IsHovering());
  click({150, 10});
  EXPECT_FALSE(tab->IsHovering());
  EXPECT_EQ(tab->ActiveTab(), 1);
}
