// SPDX-License-Identifier: MIT
#include "WindowKeys.h"

#include "platform/Form.h"
#include "platform/controls/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

struct WindowKey {
  QKeyCombination key;
  std::function<void()> handler;
  // A QPointer, so it becomes null when that widget is destroyed, and the key is then always
  // handled.
  QPointer<QWidget> leaveTo;
};

// One watcher per window, on the application so that it sees a key before the focused widget.
class WindowInput : public QObject {
 public:
  // Owned by the window, so it is deleted with it. The filter sits on the application and sees
  // every widget's events, so each handler first checks the window.
  explicit WindowInput(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

  static WindowInput& of(Form& form) {
    QWidget* window = form.widget();
    // An existing watcher is reused, so every call for one window adds to the same keys list.
    for (QObject* child : window->children())
      if (auto* existing = dynamic_cast<WindowInput*>(child)) return *existing;
    return *new WindowInput(window);
  }

  std::vector<WindowKey> keys;
  std::function<void()> back, forward;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) return keyPressed(watched, static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::MouseButtonPress) return buttonPressed(watched, static_cast<QMouseEvent&>(*event));
    return false;
  }

 private:
  bool keyPressed(QObject* watched, const QKeyEvent& event) {
    QWidget* focus = QApplication::focusWidget();
    // The application filter sees the event at each widget it reaches. Acting only when it reaches
    // the focus widget handles each press once.
    if (!focus || watched != focus || focus->window() != window_) return false;  // once per key
    // The keypad modifier is dropped, so a keypad arrow matches the plain arrow.
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    // The first match in order of addition wins. Returning true keeps the press from the focused
    // control.
    for (const WindowKey& k : keys) {
      if (k.key != pressed) continue;
      // Only leaveTo itself is compared, not its children.
      if (k.leaveTo && focus == k.leaveTo) return false;
      k.handler();
      return true;
    }
    return false;
  }

  bool buttonPressed(QObject* watched, const QMouseEvent& event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Taken at the widget under the pointer, so the press goes no further.
    if (!widget || widget->window() != window_) return false;
    // Other buttons, or a handler left empty, fall through with false and the press goes on.
    const auto& handler = event.button() == Qt::BackButton ? back : event.button() == Qt::ForwardButton ? forward : nullptr;
    if (!handler) return false;
    handler();
    return true;
  }

  QWidget* window_;
};

}  // namespace

void addWindowKey(Form& window, QKeyCombination key, std::function<void()> handler, const Control* leaveTo) {
  WindowInput::of(window).keys.push_back({key, std::move(handler), leaveTo ? leaveTo->widget() : nullptr});
}

void setBackForwardButtons(Form& window, std::function<void()> back, std::function<void()> forward) {
  WindowInput& input = WindowInput::of(window);
  input.back = std::move(back);
  input.forward = std::move(forward);
}

}  // namespace platform
