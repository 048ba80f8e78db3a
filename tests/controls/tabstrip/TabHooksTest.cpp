// SPDX-License-Identifier: MIT
// Messages of the strip's window and its form: enter, leave and hover, control boxes, the
// form's activation, moving and sizing, and the form's unload question.
#include "TabFixture.h"

#include "platform/Form.h"

#include <QMoveEvent>
#include <QResizeEvent>

using namespace platform;

namespace {

// Records each strip event as a string in the order raised. The handlers capture this, so a log
// must stay alive as long as the strip can raise events.
struct PointerLog {
  QStringList events;
  void attach(ctlAeroTab& tab) {
    auto& e = tab.events;
    e.MouseMove = [this](short&, short&, float&, float&) { events.append(QStringLiteral("move")); };
    e.MouseEnter = [this] { events.append(QStringLiteral("enter")); };
    e.MouseLeave = [this] { events.append(QStringLiteral("leave")); };
    // The hover handler receives the tab index, which is logged as "hover N".
    e.MouseHover = [this](std::int32_t& t, float&, float&) { events.append(QStringLiteral("hover %1").arg(t)); };
    e.ControlBoxEnter = [this] { events.append(QStringLiteral("box enter")); };
    e.ControlBoxExit = [this] { events.append(QStringLiteral("box exit")); };
    e.ControlBoxHover = [this](float&, float&) { events.append(QStringLiteral("box hover")); };
    e.ControlBoxMouseDown = [this](float&, float&) { events.append(QStringLiteral("box down")); };
    e.ControlBoxMouseUp = [this](float&, float&) { events.append(QStringLiteral("box up")); };
    e.TabRemove = [this](std::int32_t& i) { events.append(QStringLiteral("remove %1").arg(i)); };
    // Status messages are logged as they are, so form messages can be compared as text.
    e.Status = [this](const QString& s) { events.append(s); };
  }
};

// Integer midpoint, truncated: BoxRect {183, 8, 193, 18} gives (188, 13).
QPoint centre(const RECT& rc) { return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

}  // namespace

// (50, 10) lies on tab 0. The first move raises enter and hover after move, and the second raises
// only move and hover. The sent Leave raises leave, and the next move enters again.
TEST_F(TabFixture, EnterComesAfterTheFirstMoveAndAgainOnlyAfterALeave) {
  // TestTab tracks pointer leave by default, so interception is on after build.
  ASSERT_TRUE(tab->isIntercepting());
  PointerLog log;
  log.attach(*tab);
  moveTo({50, 10});
  moveTo({60, 10});
  leave();
  moveTo({60, 10});
  EXPECT_EQ(log.events, (QStringList{"move", "enter", "hover 0", "move", "hover 0", "leave", "move", "enter", "hover 0"}));
}

// Tab 0 spans 0–98 and tab 2 spans 196–294. Column 98 raises no hover for the active tab 0, and a
// point below the strip raises only move.
TEST_F(TabFixture, HoverOverTheHotTabAndNotOnTheActiveTabsRightColumn) {
  PointerLog log;
  log.attach(*tab);
  moveTo({98, 10});  // the active tab's right border column
  EXPECT_FALSE(log.events.contains(QStringLiteral("hover 0")));
  moveTo({250, 10});
  EXPECT_EQ(log.events.last(), QStringLiteral("hover 2"));
  moveTo({250, 100});  // below the strip: no tab
  EXPECT_EQ(log.events.last(), QStringLiteral("move"));
}

// A first move into box 0 raises box enter, a second move inside it raises box hover, and moving
// out raises box exit. A release on a box removes its tab even when the press began elsewhere.
TEST_F(TabFixture, ControlBoxesTrackThePointerAndRemoveTheirTabOnRelease) {
  tab->setUseControlBox(true);
  PointerLog log;
  log.attach(*tab);
  const QPoint box0 = centre(tab->tabInfo(0).BoxRect);
  moveTo(box0);
  moveTo(box0 + QPoint(1, 0));
  moveTo({20, 10});
  EXPECT_EQ(log.events.filter(QStringLiteral("box")),
            (QStringList{"box enter", "box hover", "box exit"}));

  log.events.clear();
  press({300, 200});  // the press begins on the page
  release(centre(tab->tabInfo(2).BoxRect));
  EXPECT_EQ(log.events, (QStringList{"box up", "remove 2"}));
  EXPECT_EQ(tab->TabCount(), 5);

  log.events.clear();
  // Read after the removal, so this is the rectangle of whatever tab is now at index 3.
  const QPoint box3 = centre(tab->tabInfo(3).BoxRect);
  press(box3);
  release(box3);
  EXPECT_EQ(log.events.filter(QStringLiteral("box")), (QStringList{"box down", "box up"}));
  EXPECT_EQ(tab->TabCount(), 4);
}

// The held box's face pixel, one inside its top-left corner, must keep its pressed colour through
// the redraw that an activation sent after the press causes.
TEST_F(TabFixture, ABoxKeepsItsPressedLookWhenThePressActivatesTheWindow) {
  tab->setUseControlBox(true);
  const QPoint box3 = centre(tab->tabInfo(3).BoxRect);
  const QPoint face(tab->tabInfo(3).BoxRect.left + 1, tab->tabInfo(3).BoxRect.top + 1);
  const auto look = [&] { return pixel(face.x(), face.y()); };
  const platform::COLORREF normal = look();
  press(box3);
  const platform::COLORREF held = look();
  ASSERT_NE(held, normal);
  QEvent activate(QEvent::WindowActivate);  // the activation's redraw comes after the press
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(look(), held);

  release({300, 200});  // let go elsewhere: the box is no longer held (its tab is now active)
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_NE(look(), held);
}

// Press and release on a disabled tab's box remove nothing and leave the strip out of control-box
// state.
TEST_F(TabFixture, ADisabledTabsBoxRemovesNothing) {
  tab->setUseControlBox(true);
  tab->setTabEnabled(3, false);
  const QPoint box3 = centre(tab->tabInfo(3).BoxRect);
  press(box3);
  release(box3);
  EXPECT_EQ(tab->TabCount(), 6);
  EXPECT_FALSE(tab->IsInControlBox());
}

// With control boxes off, the box rectangle is just part of tab 2, so the click activates it and
// raises no box events.
TEST_F(TabFixture, WithoutControlBoxesTheBoxAreaIsAnOrdinaryClick) {
  PointerLog log;
  log.attach(*tab);
  const QPoint box2 = centre(tab->tabInfo(2).BoxRect);
  press(box2);
  release(box2);
  EXPECT_TRUE(log.events.filter(QStringLiteral("box")).isEmpty());
  EXPECT_EQ(tab->TabCount(), 6);
  EXPECT_EQ(tab->ActiveTab(), 2);
}

// Each move reports "Form is moving..." at once. "Finished Moving." follows later, so qWaitFor
// keeps processing events for up to 2000 ms until it arrives.
TEST_F(TabFixture, FormMovesAndSizesReportStatusAndTheirEnd) {
  PointerLog log;
  log.attach(*tab);
  const QPoint at = window->pos();
  QMoveEvent move(at + QPoint(5, 0), at);
  QApplication::sendEvent(window.get(), &move);
  QMoveEvent again(at + QPoint(9, 0), at + QPoint(5, 0));
  QApplication::sendEvent(window.get(), &again);
  EXPECT_EQ(log.events, (QStringList{"Form is moving...", "Form is moving..."}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.events.size() == 3; }, 2000));
  EXPECT_EQ(log.events.last(), QStringLiteral("Finished Moving."));
  EXPECT_TRUE(tab->IsFormMoving());

  log.events.clear();
  // A single size change gives one sizing message and, after a delay, the finishing message.
  QResizeEvent size(window->size() + QSize(10, 0), window->size());
  QApplication::sendEvent(window.get(), &size);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.events.size() == 2; }, 2000));
  EXPECT_EQ(log.events, (QStringList{"Form is sizing...", "Finished Sizing."}));
}

// (250, 10) makes tab 2 hot; activating the window sets HotTab back to 0.
TEST_F(TabFixture, ActivatingTheFormResetsTheHotTab) {
  moveTo({250, 10});
  ASSERT_EQ(tab->HotTab(), 2);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(tab->HotTab(), 0);
}

// Closing resets the active tab to 0 and returns the page-2 label to its stored place, 120 − 10000
// × 2 = −19880 twips. It also ends interception and unhooks the host.
TEST_F(TabFixture, ClosingTheFormTakesTheStripDown) {
  Label& words = placeOnPage(2);
  tab->setActiveTab(2);
  ASSERT_TRUE(tab->IsHostHooked());
  window->close();
  EXPECT_EQ(tab->ActiveTab(), 0);
  EXPECT_EQ(words.Left(), -19880);
  EXPECT_FALSE(tab->isIntercepting());
  EXPECT_FALSE(tab->IsHostHooked());
}

// While the unload handler returns false, a close changes nothing: tab 3 stays active and
// interception stays on. Once it allows the close, teardown runs.
TEST(TabUnload, ARefusedCloseLeavesTheStripAsItWas) {
  Form form;
  form.setFixedSizeTwips(9015, 4935);
  bool allow = false;
  form.setQueryUnload([&] { return allow; });
  TestTab tab(form.widget());
  tab.loadSettings(dictionaryTabSettings());
  form.show();
  tab.setActiveTab(3);
  form.widget()->close();
  EXPECT_EQ(tab.ActiveTab(), 3);
  EXPECT_TRUE(tab.isIntercepting());
  allow = true;
  form.widget()->close();
  EXPECT_EQ(tab.ActiveTab(), 0);
  EXPECT_FALSE(tab.isIntercepting());
}

// Without leave tracking nothing is intercepted: the wheel leaves tab 0 active and a move raises
// only move. Closing the form does no teardown; destroying the strip does it, putting the label
// back at −19880.
TEST_F(TabFixture, WithoutLeaveTrackingNothingIsInterceptedButTeardownStillRuns) {
  build(dictionaryTabSettings(), /*tracks=*/false);
  EXPECT_FALSE(tab->CanTrackMouse());
  EXPECT_FALSE(tab->isIntercepting());
  PointerLog log;
  log.attach(*tab);
  wheel(-120);
  EXPECT_EQ(tab->ActiveTab(), 0);
  moveTo({50, 10});
  EXPECT_EQ(log.events, QStringList{"move"});
  Label& words = placeOnPage(2);
  tab->setActiveTab(2);
  window->close();
  EXPECT_EQ(tab->ActiveTab(), 2);  // the form's question is not watched
  tab.reset();                     // the strip's own end
  EXPECT_EQ(words.Left(), -19880);
}
