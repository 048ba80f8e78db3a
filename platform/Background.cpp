#include "platform/Background.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QWidget>

#include <malloc.h>

namespace platform {
namespace {

void onUserInterfaceThread(std::function<void()> call) {
  if (auto* app = QCoreApplication::instance()) QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

// Waits for the first paint of a window, then queues its work and goes.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      watched->removeEventFilter(this);
      onUserInterfaceThread(std::move(then_));
      then_ = nullptr;
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void runInBackground(std::function<void()> work, std::function<void()> done) {
  QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
    work();
    // Work of this kind builds large passing structures; what it freed goes back to the system
    // rather than staying with the worker's heap.
    ::malloc_trim(0);
    onUserInterfaceThread(std::move(done));
  });
}

void afterFirstPaint(Form& window, std::function<void()> then) {
  QWidget* widget = window.widget();
  if (!widget) return;
  new FirstPaintWatch(widget, std::move(then));
}

}  // namespace platform
