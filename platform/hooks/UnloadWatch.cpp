// SPDX-License-Identifier: MIT
#include "UnloadWatch.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace platform {

// Event filter on one form that forwards its close outcome to the handler; it deletes itself when
// released.
class UnloadWatch::Filter : public QObject {
 public:
  Filter(QWidget* form, Handler handler) : form_(form), handler_(std::move(handler)) { form->installEventFilter(this); }

  void release() {
    if (form_) form_->removeEventFilter(this);
    // Clearing the handler makes any later Close go unreported, even before a deferred deletion
    // happens.
    handler_ = nullptr;
    if (dispatching_)
      deleteLater();
    else
      delete this;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only Close events on the watched form are taken, and only while a handler is set.
    if (watched != form_.data() || event->type() != QEvent::Close || !handler_) return false;
    // The window answers first (its own unload question may cancel); the watcher hears the answer.
    QPointer<QObject> target(watched);
    QPointer<Filter> self(this);
    dispatching_ = true;
    // The form processes the close itself first; its own handling may ignore the event, which is
    // the cancel.
    target->event(event);
    if (target && self && handler_) {
      const Handler handler = handler_;  // the handler may stop the watch
      // The unload mode is always vbFormControlMenu here, whoever asked for the close.
      handler(!event->isAccepted(), vbFormControlMenu);
    }
    if (self) dispatching_ = false;
    // The close has already been delivered, so returning true keeps Qt from delivering it again.
    return true;
  }

 private:
  QPointer<QWidget> form_;
  Handler handler_;
  bool dispatching_ = false;
};

UnloadWatch::UnloadWatch() = default;

UnloadWatch::~UnloadWatch() { stop(); }

bool UnloadWatch::watch(HWND form, Handler handler) {
  // Any earlier watch ends first, so a null form leaves nothing watched.
  stop();
  auto* widget = reinterpret_cast<QWidget*>(form);
  if (!widget) return false;
  filter_ = new Filter(widget, std::move(handler));
  return true;
}

void UnloadWatch::stop() {
  // filter_ is cleared before release, so isWatching is false even if the deletion is deferred.
  if (Filter* filter = std::exchange(filter_, nullptr)) filter->release();
}

bool UnloadWatch::isWatching() const { return filter_ != nullptr; }

}  // namespace platform
