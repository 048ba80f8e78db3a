// SPDX-License-Identifier: MIT
#include "platform/Background.h"
#include "platform/Form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kPatienceMs = 20000;

TEST(BackgroundTask, HandsItsOutcomeBackOnTheUserInterfaceThreadFromALowlierThread) {
  platform::BackgroundTask task;
  int niceness = -100;
  QThread* doneOn = nullptr;
  bool done = false;
  task.start([&](std::stop_token) { niceness = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())); },
             [&] {
               doneOn = QThread::currentThread();
               done = true;
             });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPatienceMs));
  EXPECT_EQ(doneOn, QCoreApplication::instance()->thread());
  EXPECT_GT(niceness, ::getpriority(PRIO_PROCESS, 0));
}

// The owner going away stops the work at once, and what the work would have handed back never
// arrives.
TEST(BackgroundTask, GoingAwayStopsTheWorkAndDropsItsOutcome) {
  std::atomic<bool> started = false, stopped = false;
  bool done = false;
  auto task = std::make_unique<platform::BackgroundTask>();
  task->start(
      [&](std::stop_token stop) {
        started = true;
        while (!stop.stop_requested()) QThread::usleep(500);
        stopped = true;
      },
      [&] { done = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, kPatienceMs));
  QElapsedTimer teardown;
  teardown.start();
  task.reset();
  EXPECT_TRUE(stopped);
  EXPECT_LT(teardown.elapsed(), 1000);
  QCoreApplication::processEvents();
  EXPECT_FALSE(done);
}

// An outcome already queued when the owner goes is dropped as well.
TEST(BackgroundTask, AnOutcomeQueuedBeforeTheOwnerWentIsDropped) {
  bool done = false;
  std::atomic<bool> finished = false;
  {
    platform::BackgroundTask task;
    task.start([&](std::stop_token) { finished = true; }, [&] { done = true; });
    while (!finished) QThread::usleep(200);
    QThread::msleep(50);  // the outcome is queued by now, not yet handled
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(done);
}

// Starting again cancels the work under way: only the last start hands its outcome back.
TEST(BackgroundTask, StartingAgainCancelsTheWorkUnderWay) {
  platform::BackgroundTask task;
  int outcome = 0;
  task.start([](std::stop_token stop) { while (!stop.stop_requested()) QThread::usleep(500); }, [&] { outcome = 1; });
  task.start([](std::stop_token) {}, [&] { outcome = 2; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome != 0; }, kPatienceMs));
  QCoreApplication::processEvents();
  EXPECT_EQ(outcome, 2);
}

// A window closed and gone between its first paint and the call: nothing is called (its owner,
// whose state the call would use, went with it).
TEST(WhenShownAndIdle, CallsAfterTheFirstPaintAndNeverOnceTheWindowIsGone) {
  for (const bool keptOpen : {true, false}) {
    auto window = std::make_unique<platform::Form>();
    bool called = false;
    platform::whenShownAndIdle(*window, [&] { called = true; });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
    window->widget()->repaint();  // painted by now; the call is queued
    if (keptOpen) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, kPatienceMs));
      continue;
    }
    ASSERT_FALSE(called);  // queued, not yet run
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
  }
}

}  // namespace
