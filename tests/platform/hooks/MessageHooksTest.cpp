// SPDX-License-Identifier: MIT
// Message interception on Qt windows: timing against the window's own processing, the one-shot
// pointer leave, the end of a move, release during a handler, and the unload question.
#include "platform/hooks/MessageHooks.h"
#include "platform/hooks/UnloadWatch.h"
#include "platform/hooks/WindowServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Tests MessageHooks, which turns Qt events on a subclassed window into numbered messages. It
// calls one handler before and/or after the window's own handling, as each message was registered
// with AddMsg. UnloadWatch and two WindowServices helpers are tested too. The fixture shows a
// Recorder window that logs its own presses into the same list the handler writes, so the list
// records the order of the before-call, the window and the after-call. The handler gets a before
// flag, a handled flag that stops the window's processing, a result, and the HookedMessage with
// its point, keys, wheel delta and window.
class Recorder : public QWidget {
 public:
  // Points at the fixture's list. It must be set before any press arrives, as SetUp does.
  QStringList* log = nullptr;
  // When set, closeEvent ignores the close, so the window stays open.
  bool refuseClose = false;

 protected:
  void mousePressEvent(QMouseEvent*) override { log->append(QStringLiteral("window press")); }
  void closeEvent(QCloseEvent* e) override {
    if (refuseClose) e->ignore();
  }
};

// Records one handler call: whether it came before the window's processing, the message number,
// and the whole message.
struct Seen {
  bool before;
  unsigned message;
  HookedMessage all;
};

}  // namespace

class MessageHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.log = &log;
    window.resize(200, 100);
    window.show();
  }
  // The handler appends each call to seen and to the shared log as "before N" or "after N". With
  // handleBefore it marks before-calls handled, which keeps the window from seeing the message.
  // seen is captured by reference and must outlive the hooks.
  MessageHooks::Handler recordInto(std::vector<Seen>& seen, bool handleBefore = false) {
    return [this, &seen, handleBefore](bool before, bool& handled, LRESULT&, const HookedMessage& m) {
      seen.push_back({before, m.number, m});
      log.append(QStringLiteral("%1 %2").arg(before ? "before" : "after").arg(m.number));
      if (before && handleBefore) handled = true;
    };
  }
  // The window's address serves as its handle in every hook call.
  HWND hwnd() { return HWND(&window); }

  QStringList log;
  // Declared after log, so it is destroyed first and never writes into a destroyed list.
  Recorder window;
};

TEST_F(MessageHooksTest, AfterHandlersSeeTheWindowsOwnProcessingDone) {
  std::vector<Seen> seen;
  MessageHooks hooks(recordInto(seen));
  ASSERT_TRUE(hooks.Subclass(hwnd()));
  hooks.AddMsg(hwnd(), WM_LBUTTONDOWN, MSG_BEFORE_AND_AFTER);
  // Registering the same message again adds no entry, so one press gives exactly two calls.
  hooks.AddMsg(hwnd(), WM_LBUTTONDOWN, MSG_AFTER);  // again: no second entry
  QTest::mousePress(&window, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
  // 513 is the number the handler logs for WM_LBUTTONDOWN, and the window's own press lands
  // between the two calls.
  EXPECT_EQ(log, (QStringList{"before 513", "window press", "after 513"}));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].all.point, (POINT{12, 34}));
  EXPECT_EQ(seen[1].all.keys & MK_SHIFT, MK_SHIFT);
  EXPECT_EQ(seen[1].all.window, hwnd());
}

TEST_F(MessageHooksTest, ABeforeHandlerCanStopTheWindowsProcessing) {
  std::vector<Seen> seen;
  MessageHooks hooks(recordInto(seen, /*handleBefore=*/true));
  hooks.Subclass(hwnd());
  hooks.AddMsg(hwnd(), WM_LBUTTONDOWN, MSG_BEFORE_AND_AFTER);
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The handled before-call stops both the window's press and the after-call.
  EXPECT_EQ(log, QStringList{"before 513"});
}

TEST_F(MessageHooksTest, UnlistedMessagesAndRemovedHooksPassUntouched) {
  std::vector<Seen> seen;
  MessageHooks hooks(recordInto(seen));
  hooks.Subclass(hwnd());
  hooks.AddMsg(hwnd(), WM_MOUSEMOVE, MSG_AFTER);
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The press was never registered, so only the window saw it. After UnSubclassAll, the hooked
  // mouse move reaches no handler.
  hooks.UnSubclassAll();
  EXPECT_FALSE(hooks.isSubclassed(hwnd()));
  QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), window.mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&window, &move);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(log, QStringList{"window press"});
}

TEST_F(MessageHooksTest, WheelDeltaKeepsItsSignAndLeaveOnlyWhenAskedOnce) {
  std::vector<Seen> seen;
  MessageHooks hooks(recordInto(seen));
  hooks.Subclass(hwnd());
  hooks.AddMsg(hwnd(), WM_MOUSEWHEEL, MSG_AFTER);
  hooks.AddMsg(hwnd(), WM_MOUSELEAVE, MSG_AFTER);
  for (int delta : {-120, 240, 0}) {
    // The deltas are -120 and 240 vertically. The third event turns sideways only, 120 across and
    // 0 down.
    QWheelEvent turn(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(delta ? 0 : 120, delta),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &turn);
  }
  ASSERT_EQ(seen.size(), 2u);  // the sideways turn is no WM_MOUSEWHEEL
  EXPECT_EQ(seen[0].all.wheelDelta, -120);
  EXPECT_EQ(seen[1].all.wheelDelta, 240);
  const QPoint screen = window.mapToGlobal(QPoint(5, 5));
  // The wheel point is given in screen coordinates, not the window's.
  EXPECT_EQ(seen[1].all.point, (POINT{screen.x(), screen.y()}));

  seen.clear();
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&window, &leave);
  // A leave without a TrackMouseEvent request gives no WM_MOUSELEAVE. After one request, two
  // leaves give a single message, since the request is used up.
  EXPECT_TRUE(seen.empty());
  TRACKMOUSEEVENT request;
  request.hwndTrack = hwnd();
  EXPECT_TRUE(TrackMouseEvent(request));
  QApplication::sendEvent(&window, &leave);
  QApplication::sendEvent(&window, &leave);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, WM_MOUSELEAVE);

  QWidget other;
  request.hwndTrack = HWND(&other);
  // TrackMouseEvent fails for a window that is not subclassed.
  EXPECT_FALSE(TrackMouseEvent(request));  // not intercepted
}

TEST_F(MessageHooksTest, MovesOfAShownWindowEndOnceItKeepsStill) {
  std::vector<Seen> seen;
  MessageHooks hooks(recordInto(seen));
  hooks.Subclass(hwnd());
  for (unsigned m : {WM_MOVING, WM_SIZING, WM_EXITSIZEMOVE}) hooks.AddMsg(hwnd(), m, MSG_AFTER);
  const QPoint at = window.pos();
  QMoveEvent still(at, at);
  QApplication::sendEvent(&window, &still);  // no change: no message
  QMoveEvent moved(at + QPoint(3, 3), at);
  // A move to the same place sends nothing. A real move gives WM_MOVING at once, and
  // WM_EXITSIZEMOVE once the window has kept still long enough.
  QApplication::sendEvent(&window, &moved);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, WM_MOVING);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, 2000));
  EXPECT_EQ(seen[1].message, WM_EXITSIZEMOVE);
  // Waiting past the quiet interval again brings no second end message.
  QTest::qWait(kMoveSizeQuietMs + 50);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MessageHooksTest, AHandlerMayRemoveTheHooksItRunsIn) {
  MessageHooks* self = nullptr;
  int calls = 0;
  MessageHooks hooks([&](bool, bool&, LRESULT&, const HookedMessage&) {
    ++calls;
    // Removing the hooks inside the handler stops this press's after-call and every call for the
    // next press, while the window still gets both presses.
    self->UnSubclassAll();
  });
  self = &hooks;
  hooks.Subclass(hwnd());
  hooks.AddMsg(hwnd(), WM_LBUTTONDOWN, MSG_BEFORE_AND_AFTER);
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.count(QStringLiteral("window press")), 2);
}

TEST_F(MessageHooksTest, UnloadWatchHearsTheWindowsAnswer) {
  std::vector<bool> cancels;
  UnloadWatch watch;
  // The callback hears cancel as true when the window refuses to close and false when it closes.
  // close() is expected to report the mode vbFormControlMenu.
  ASSERT_TRUE(watch.watch(hwnd(), [&](bool cancel, int mode) {
    cancels.push_back(cancel);
    EXPECT_EQ(mode, vbFormControlMenu);
  }));
  window.refuseClose = true;
  EXPECT_FALSE(window.close());
  window.refuseClose = false;
  EXPECT_TRUE(window.close());
  EXPECT_EQ(cancels, (std::vector<bool>{true, false}));
  // After stop, closing the window again reports nothing.
  watch.stop();
  window.show();
  window.close();
  EXPECT_EQ(cancels.size(), 2u);
}

TEST(WindowServices, ScreenToClientAndIconSizes) {
  QWidget window;
  window.move(100, 50);
  window.show();
  const QPoint origin = window.mapToGlobal(QPoint(0, 0));
  // A screen point 7 and 9 past the window's client origin maps to client point (7,9).
  const POINT p = ScreenToClient(HWND(&window), {origin.x() + 7, origin.y() + 9});
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, 9);
  // Icon sizes are expected to be 32 pixels and 16 pixels for small icons.
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
}
