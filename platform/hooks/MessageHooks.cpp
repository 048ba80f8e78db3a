// SPDX-License-Identifier: MIT
#include "MessageHooks.h"

#include "HookRegistry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform {
namespace {

using Message = HookedMessage;

// Only the left, right and middle buttons and Shift and Control map to MK_* bits; Alt and other
// buttons are dropped. Example: left button held with Shift gives MK_LBUTTON | MK_SHIFT = 0x0005.
unsigned keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

POINT pointOf(const QPointF& position) {
  const QPoint at = position.toPoint();
  return {at.x(), at.y()};
}

Message mouseMessage(unsigned number, const QMouseEvent& e) {
  return {.number = number, .point = pointOf(e.position()), .keys = keyFlags(e.buttons(), e.modifiers())};
}

std::optional<Message> wheelMessage(const QWheelEvent& e) {
  // A window message carries the turn as a signed 16-bit number.
  using Carried = std::numeric_limits<std::int16_t>;
  // The clamp keeps a large turn within the 16-bit range: an angle delta of 40000 is carried as
  // 32767.
  const int delta = std::clamp(e.angleDelta().y(), int(Carried::min()), int(Carried::max()));
  if (delta == 0) return std::nullopt;  // a sideways turn is another message
  return Message{.number = WM_MOUSEWHEEL,
                 .point = pointOf(e.globalPosition()),
                 .keys = keyFlags(e.buttons(), e.modifiers()),
                 .wheelDelta = delta};
}

}  // namespace

// One intercepted window: its message lists, and the event filter that turns its Qt events into
// messages for the handler.
class MessageHooks::Entry : public QObject {
 public:
  // The quiet timer is single-shot, and each accepted move or resize step restarts it, so
  // WM_EXITSIZEMOVE comes once, kMoveSizeQuietMs after the last step. Registering the entry lets
  // hookTrackLeave find it by its window.
  Entry(QWidget* window, Handler handler) : window_(window), handler_(std::move(handler)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kMoveSizeQuietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] { deliverWithoutProcessing({.number = WM_EXITSIZEMOVE}); });
    window->installEventFilter(this);
    hookRegistry().insert(window, this);
  }

  ~Entry() override { hookRegistry().remove(window_.data(), this); }

  QWidget* window() const { return window_.data(); }

  void add(unsigned message, int timing) {
    // The timing is a bit set: MSG_BEFORE_AND_AFTER (3) puts the message into both lists.
    if (timing & MSG_BEFORE) addTo(before_, message);
    if (timing & MSG_AFTER) addTo(after_, message);
  }

  // Leaves the window's message path; deleted now, or after the handler call under way.
  void release() {
    if (window_) window_->removeEventFilter(this);
    hookRegistry().remove(window_.data(), this);
    before_.clear();
    after_.clear();
    quiet_.stop();
    // While a handler call is on the stack, eventFilter or deliverWithoutProcessing still use this
    // object after the handler returns, so deletion is deferred. The cleared lists keep the
    // after-handler from running.
    if (dispatching_ > 0)
      deleteLater();
    else
      delete this;
  }

  // The flag is one-shot: translate() clears it at the next Leave, so each TrackMouseEvent yields
  // at most one WM_MOUSELEAVE.
  void trackLeave() { leaveTracked_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_.data()) return false;
    std::optional<Message> translated = translate(*event);
    if (!translated) return false;
    Message& m = *translated;
    const bool before = listed(before_, m.number);
    const bool after = listed(after_, m.number);
    if (!before && !after) return false;

    // `self` goes null if the entry is deleted during a handler call, and every later step checks
    // it before touching members.
    QPointer<Entry> self(this);
    const Handler handler = handler_;  // the handler may release this entry
    m.window = HWND(window_.data());
    ++dispatching_;
    bool handled = false;
    LRESULT result = 0;
    if (before) handler(true, handled, result, m);
    // A before-handler that sets `handled` swallows the event: returning true means the window
    // never processes it.
    if (handled) {
      if (self) --dispatching_;
      return true;
    }
    // With no after-handler, returning false lets Qt deliver the event normally.
    if (!after) {
      if (self) --dispatching_;
      return false;
    }
    // The window's own processing first, so that the handler sees it done.
    QPointer<QObject> target(watched);
    // The event is sent to the window here so that the after-handler runs after it is processed;
    // the return value true then stops Qt from delivering it a second time. `target` catches a
    // window deleted by its own processing.
    target->event(event);
    // The after list is checked again because the before-handler may have released the entry,
    // which clears the lists.
    if (target && self && listed(after_, m.number)) handler(false, handled, result, m);
    if (self) --dispatching_;
    return true;
  }

 private:
  static void addTo(std::vector<unsigned>& list, unsigned message) {
    if (std::find(list.begin(), list.end(), message) == list.end()) list.push_back(message);
  }
  static bool listed(const std::vector<unsigned>& list, unsigned message) {
    // An ALL_MESSAGES entry in a list matches every message number.
    return std::find(list.begin(), list.end(), message) != list.end() ||
           std::find(list.begin(), list.end(), ALL_MESSAGES) != list.end();
  }

  std::optional<Message> translate(const QEvent& event) {
    switch (event.type()) {
      case QEvent::MouseMove:
        return mouseMessage(WM_MOUSEMOVE, static_cast<const QMouseEvent&>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease: {
        const auto& e = static_cast<const QMouseEvent&>(event);
        // Only the left button is translated; other presses and releases pass through untouched.
        if (e.button() != Qt::LeftButton) return std::nullopt;
        return mouseMessage(event.type() == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONUP, e);
      }
      case QEvent::Wheel:
        return wheelMessage(static_cast<const QWheelEvent&>(event));
      case QEvent::Leave:
        if (!leaveTracked_) return std::nullopt;
        leaveTracked_ = false;
        return Message{.number = WM_MOUSELEAVE};
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
        // Activation is reported only for top-level windows, not for child widgets.
        if (!window_->isWindow()) return std::nullopt;
        return Message{.number = WM_ACTIVATE, .active = event.type() == QEvent::WindowActivate};
      case QEvent::Move: {
        const auto& e = static_cast<const QMoveEvent&>(event);
        // Moves of hidden windows and steps that leave the position unchanged are dropped, so they
        // do not restart the quiet timer.
        if (!window_->isWindow() || !window_->isVisible() || e.pos() == e.oldPos()) return std::nullopt;
        quiet_.start();
        return Message{.number = WM_MOVING};
      }
      case QEvent::Resize: {
        const auto& e = static_cast<const QResizeEvent&>(event);
        if (!window_->isWindow() || !window_->isVisible() || e.size() == e.oldSize()) return std::nullopt;
        quiet_.start();
        return Message{.number = WM_SIZING};
      }
      default:
        return std::nullopt;
    }
  }

  // A message with no Qt event behind it: before-handlers, then after-handlers.
  void deliverWithoutProcessing(Message m) {
    const bool before = listed(before_, m.number);
    const bool after = listed(after_, m.number);
    if (!before && !after) return;
    QPointer<Entry> self(this);
    const Handler handler = handler_;
    m.window = HWND(window_.data());
    ++dispatching_;
    bool handled = false;
    LRESULT result = 0;
    if (before) handler(true, handled, result, m);
    // Unlike eventFilter, the after-handler runs here even when the before-handler set `handled`,
    // since there is no processing to skip.
    if (after && self && listed(after_, m.number)) handler(false, handled, result, m);
    if (self) --dispatching_;
  }

  QPointer<QWidget> window_;
  Handler handler_;
  std::vector<unsigned> before_;
  std::vector<unsigned> after_;
  bool leaveTracked_ = false;
  int dispatching_ = 0;
  QTimer quiet_;
};

MessageHooks::MessageHooks(Handler handler) : handler_(std::move(handler)) {}

MessageHooks::~MessageHooks() { UnSubclassAll(); }

bool MessageHooks::Subclass(HWND window) {
  // A window handle is the widget pointer itself.
  auto* widget = reinterpret_cast<QWidget*>(window);
  if (!widget) return false;
  // A window already entered returns true without a second entry, so the handler is not called
  // twice per event.
  if (isSubclassed(window)) return true;
  entries_.push_back(new Entry(widget, handler_));
  return true;
}

void MessageHooks::AddMsg(HWND window, unsigned message, int timing) {
  // A window that was never subclassed matches no entry, so the call does nothing.
  for (Entry* entry : entries_)
    if (HWND(entry->window()) == window) entry->add(message, timing);
}

void MessageHooks::UnSubclassAll() {
  std::vector<Entry*> entries;
  // entries_ is emptied before any entry is released, so isSubclassed and isEmpty already report
  // no windows while the releases run.
  entries.swap(entries_);
  for (Entry* entry : entries) entry->release();
}

bool MessageHooks::isSubclassed(HWND window) const {
  return std::any_of(entries_.begin(), entries_.end(), [window](Entry* e) { return HWND(e->window()) == window; });
}

bool hookTrackLeave(QWidget* window) {
  bool any = false;
  // Entries of every MessageHooks object on this window are flagged. The registry holds only Entry
  // objects, which makes the cast sound.
  for (QObject* entry : hookRegistry().values(window)) {
    static_cast<MessageHooks::Entry*>(entry)->trackLeave();
    any = true;
  }
  return any;
}

}  // namespace platform
