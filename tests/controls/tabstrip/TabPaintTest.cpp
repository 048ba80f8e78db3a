// SPDX-License-Identifier: MIT
// Pixels of the drawn strip where they are fixed, and the redraw's own rules.
#include "TabFixture.h"

#include "controls/tabstrip/TabColors.h"
#include "platform/Rounding.h"

using namespace platform;

namespace {

constexpr COLORREF kOuter = RGB(137, 140, 149);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDisabledBack = RGB(201, 202, 203);

COLORREF grey(int v) { return RGB(v, v, v); }

}  // namespace

TEST(TabColors, LightenAndShiftChannels) {
  EXPECT_EQ(tabstrip::LightenColor(RGB(235, 235, 235), 100), grey(242));
  EXPECT_EQ(tabstrip::LightenColor(RGB(207, 207, 207), 70), grey(220));
  EXPECT_EQ(tabstrip::ShiftChannels(RGB(137, 140, 149), -192), RGB(0, 0, 0));
  EXPECT_EQ(tabstrip::ShiftChannels(RGB(250, 10, 100), 21), RGB(255, 31, 121));
  EXPECT_EQ(platform::roundEven(97.5), 98);
  EXPECT_EQ(platform::roundEven(96.5), 96);
}

TEST_F(TabFixture, DictionaryPageIsWhiteWithAGreyBlueBorder) {
  EXPECT_EQ(pixel(300, 200), kWhite);
  EXPECT_EQ(tab->BackColor(), RGB(255, 255, 255));
  EXPECT_EQ(pixel(0, 100), kOuter);
  EXPECT_EQ(pixel(584, 100), kOuter);
  EXPECT_EQ(pixel(300, 312), kOuter);
  EXPECT_EQ(pixel(1, 100), kWhite);
  EXPECT_EQ(pixel(300, 311), kWhite);
}

TEST_F(TabFixture, InactiveTabsHaveTwoShadedBandsAndAWhiteHighlight) {
  // Tab 1 spans x 98–196, y 2–20.
  EXPECT_EQ(pixel(150, 2), kOuter);   // top border
  EXPECT_EQ(pixel(150, 3), kWhite);   // highlight under it
  EXPECT_EQ(pixel(98, 10), kOuter);   // shared left border
  EXPECT_EQ(pixel(99, 10), kWhite);   // left highlight
  EXPECT_EQ(pixel(196, 10), kOuter);  // right border
  EXPECT_EQ(pixel(195, 10), kWhite);
  EXPECT_EQ(pixel(150, 20), kOuter);  // bottom line
  EXPECT_EQ(pixel(110, 4), grey(241));   // upper band: 242 down to 235 over rows 3–12
  EXPECT_EQ(pixel(110, 12), grey(220));  // lower band: 220 down to 207 over rows 12–20
  EXPECT_EQ(pixel(110, 16), grey(214));  // 213.5 rounds to the even 214
  EXPECT_EQ(pixel(110, 19), grey(209));
  // The active tab is flat white with an outer border; above the inactive tabs the strip's colour.
  EXPECT_EQ(pixel(0, 5), kOuter);
  EXPECT_EQ(pixel(5, 5), kWhite);
  EXPECT_EQ(pixel(5, 0), kOuter);
  EXPECT_EQ(pixel(150, 0), kWhite);  // strip background: the form's white
}

TEST_F(TabFixture, PageColourFollowsTheActiveTabEndColour) {
  tab->setActiveTabBackEndColor(RGB(10, 20, 30));
  tab->Refresh();
  EXPECT_EQ(pixel(300, 200), RGB(10, 20, 30));
  EXPECT_EQ(tab->ActiveTabBackEndColor(), RGB(10, 20, 30));
  EXPECT_EQ(tab->BackColor(), RGB(10, 20, 30));
}

TEST_F(TabFixture, ADisabledStripOrActiveTabTakesTheDisabledColours) {
  tab->setEnabled(false);
  EXPECT_EQ(pixel(300, 200), kDisabledBack);
  EXPECT_EQ(pixel(110, 10), kDisabledBack);
  EXPECT_EQ(pixel(10, 10), kDisabledBack);
  EXPECT_EQ(tab->ForeColor(), RGB(160, 160, 160));  // the last caption's colour
  tab->setEnabled(true);
  tab->setTabEnabled(0, false);
  EXPECT_EQ(pixel(300, 200), kDisabledBack);
  EXPECT_EQ(pixel(10, 10), kDisabledBack);  // the disabled active tab
  EXPECT_EQ(pixel(110, 12), grey(220));     // the enabled ones keep their bands
}

TEST_F(TabFixture, AnUnknownStyleLeavesOnlyTheBackground) {
  tab->setTabStyle(2);
  tab->Refresh();
  const COLORREF back = tab->GetRGBFromOLE(tab->BackColor());
  for (QPoint p : {QPoint(0, 100), QPoint(150, 2), QPoint(300, 312), QPoint(50, 10)})
    EXPECT_EQ(pixel(p.x(), p.y()), back) << p.x() << "," << p.y();
}

TEST_F(TabFixture, PropertyPagesDrawABaseLineRightOfTheTabs) {
  tab->setTabStyle(1);
  const RECT last = tab->tabInfo(5).TabRect;
  ASSERT_LT(last.right, 570);
  EXPECT_EQ(pixel(575, last.bottom), kOuter);
  EXPECT_EQ(pixel(575, last.bottom - 5), kWhite);
}

TEST_F(TabFixture, ControlBoxOfAnInactiveTabIsShadedWithANearBlackCross) {
  tab->setUseControlBox(true);
  const RECT box = tab->tabInfo(1).BoxRect;
  ASSERT_EQ(box, (RECT{183, 8, 193, 18}));
  EXPECT_EQ(pixel(184, 9), grey(235));   // gradient start, first row
  EXPECT_EQ(pixel(184, 16), grey(207));  // gradient end, last row
  EXPECT_EQ(pixel(186, 14), RGB(0, 0, 0));
  EXPECT_EQ(pixel(187, 12), RGB(0, 0, 0));
  tab->DrawControlBox(tabstrip::BoxLook::Hot, 1);  // hot: the end colour darkened by 21
  EXPECT_EQ(pixel(184, 16), grey(186));
  tab->DrawControlBox(tabstrip::BoxLook::PressedOrDisabled, 1);  // pressed: flat, darkened by 48
  EXPECT_EQ(pixel(184, 9), grey(159));
}

TEST(TabRedraw, AfterCompleteInitOnceInRunModeNeverInDesignMode) {
  for (bool runMode : {true, false}) {
    QWidget form;
    ctlAeroTab tab(&form);
    AmbientProperties ambient;
    ambient.UserMode = runMode;
    tab.setAmbient(ambient);
    tab.initNew();
    int raised = 0;
    bool busyInside = false;
    tab.events.AfterCompleteInit = [&] {
      ++raised;
      busyInside = tab.IsBusy();
      tab.Refresh();  // does nothing: the strip is busy
    };
    tab.Refresh();
    tab.Refresh();
    EXPECT_EQ(raised, runMode ? 1 : 0);
    EXPECT_EQ(busyInside, runMode);
    EXPECT_TRUE(tab.IsInitialised());
  }
}

// Settings made while the form loads, before it is shown, are drawn once it shows.
TEST(TabRedraw, ASettingMadeBeforeTheFormShowsIsDrawnWhenItShows) {
  QWidget form;
  form.resize(620, 360);
  ctlAeroTab tab(&form);
  AmbientProperties ambient;
  ambient.UserMode = true;
  tab.setAmbient(ambient);
  tab.initNew();
  tab.moveTwips(120, 120, 8775, 4695);
  tab.setVisible(true);
  tab.setActiveTabBackEndColor(RGB(10, 20, 30));
  EXPECT_TRUE(tab.IsInitialised());
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(GetPixel(tab.hDC(), 300, 200) & 0xFFFFFF, RGB(10, 20, 30));
}

TEST_F(TabFixture, FocusRectangleTogglesAndARedrawShowsItOnlyWithFocus) {
  auto snapshot = [&] {
    std::vector<COLORREF> out;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 98; ++x) out.push_back(pixel(x, y));
    return out;
  };
  if (tab->HasFocus()) {  // the shown window gave it the focus: take it away first
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(widget(), &out);
  }
  ASSERT_FALSE(tab->HasFocus());
  const auto plain = snapshot();
  tab->ShowHideFocus();
  const auto focused = snapshot();
  EXPECT_NE(plain, focused);
  tab->ShowHideFocus();
  EXPECT_EQ(snapshot(), plain);

  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(widget(), &in);
  EXPECT_TRUE(tab->HasFocus());
  EXPECT_EQ(snapshot(), focused);
  tab->Refresh();
  EXPECT_EQ(snapshot(), focused);  // a redraw with focus paints it
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(widget(), &out);
  EXPECT_EQ(snapshot(), plain);
}

// An inactive tab's access-key underline is drawn in both styles, below the caption.
TEST_F(TabFixture, InactiveTabsShowTheirAccessKeyUnderline) {
  for (const int style : {int(tabstrip::TabbedDialog), int(tabstrip::PropertyPages)}) {
    tab->setTabStyle(style);
    const auto ink = [&] {
      const RECT rc = tab->tabInfo(2).TabRect;
      int dark = 0;
      for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
          if (GetRValue(pixel(x, y)) < 100) ++dark;
      return dark;
    };
    tab->setTabCaption(2, QStringLiteral("汉语词典(&W)"));
    const int withW = ink();
    tab->setTabCaption(2, QStringLiteral("汉语词典(W)"));
    EXPECT_GT(withW, ink()) << "style " << style;
  }
}
