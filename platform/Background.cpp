// SPDX-License-Identifier: MIT
#include "platform/Background.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

// The worker's niceness: a fraction of the processor while the window or anything else at normal
// priority wants it, all of it when nothing does.
constexpr int kWorkerNiceness = 10;

void onUserInterfaceThread(std::function<void()> call) {
  if (auto* app = QCoreApplication::instance()) QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

// Linux gives each thread a niceness of its own.
void lowerThisThreadsPriority() { ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNiceness); }

// Set on a window once it has been painted.
constexpr const char* kPaintedProperty = "platform.painted";

// Waits for the first paint of a window, then for the events queued by then, then calls and goes.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      watched->setProperty(kPaintedProperty, true);
      watched->removeEventFilter(this);
      // A zero timer fires once the paint has been flushed and the events before it handled; it
      // goes with the window, should the window go first (its owner's state with it).
      QTimer::singleShot(0, watched, std::move(then_));
      then_ = nullptr;
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

BackgroundTask::~BackgroundTask() { cancel(); }

void BackgroundTask::cancel() {
  alive_.reset();
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void BackgroundTask::start(std::function<void(std::stop_token)> work, std::function<void()> done) {
  cancel();
  alive_ = std::make_shared<int>();
  thread_ = std::jthread([work = std::move(work), done = std::move(done),
                          alive = std::weak_ptr<int>(alive_)](std::stop_token stop) mutable {
    lowerThisThreadsPriority();
    work(stop);
    // Work of this kind builds large passing structures; what it freed goes back to the system
    // rather than staying with the worker's heap.
    returnFreedMemory();
    if (stop.stop_requested()) return;
    onUserInterfaceThread([alive = std::move(alive), done = std::move(done)] {
      if (alive.lock()) done();
    });
  });
}

void returnFreedMemory() { ::malloc_trim(0); }

void whenShownAndIdle(Form& window, std::function<void()> then) {
  QWidget* widget = window.widget();
  if (!widget) return;
  if (widget->property(kPaintedProperty).toBool())
    QTimer::singleShot(0, widget, std::move(then));
  else
    new FirstPaintWatch(widget, std::move(then));
}

void showAndAwaitFirstPaint(Form& window, int patienceMs) {
  QEventLoop loop;
  const QPointer<QEventLoop> waiting(&loop);
  const auto stopWaiting = [waiting] {
    if (waiting) waiting->quit();
  };
  whenShownAndIdle(window, stopWaiting);
  QTimer::singleShot(patienceMs, &loop, stopWaiting);
  window.show();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform
