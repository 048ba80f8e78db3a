// SPDX-License-Identifier: MIT
#include "OutOfView.h"

#include "Control.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

// Set on a parked widget only: the focus policy it had before it was parked.
constexpr const char* kPolicyInView = "platform.focusPolicyInView";

bool isParked(const QWidget* widget) { return widget->property(kPolicyInView).isValid(); }

// Assistive technology keeps what it learnt of a control; it hears that the control is no
// longer showing, or showing again.
void announceShowing(QWidget* widget, bool showing) {
  if (!QAccessible::isActive() || !widget->isVisible()) return;
  QAccessibleEvent event(widget, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&event);
}

void park(QWidget* widget) {
  if (isParked(widget)) return;
  widget->setProperty(kPolicyInView, int(widget->focusPolicy()));
  widget->setFocusPolicy(Qt::NoFocus);
  announceShowing(widget, false);
}

void unpark(QWidget* widget) {
  if (!isParked(widget)) return;
  const auto policy = Qt::FocusPolicy(widget->property(kPolicyInView).toInt());
  widget->setProperty(kPolicyInView, QVariant());
  widget->setFocusPolicy(policy);
  announceShowing(widget, true);
}

bool takesTabFocusInView(const QWidget* widget, const QWidget* window) {
  return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
         widget->isVisibleTo(window) && widget->isEnabled() && !liesOutsideWindow(widget);
}

// A focus left outside the window's client area goes to the next control of the window's tab
// order that is in view, or nowhere when there is none.
void moveFocusIntoView() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !liesOutsideWindow(focus)) return;
  const QWidget* window = focus->window();
  for (QWidget* next = focus->nextInFocusChain(); next && next != focus; next = next->nextInFocusChain()) {
    if (takesTabFocusInView(next, window)) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  focus->clearFocus();
}

// Runs once the event that moved the focus's control is done: a tab strip moves the old page
// out before it moves the new one in.
void moveFocusIntoViewSoon() {
  static bool pending = false;
  if (pending) return;
  pending = true;
  QTimer::singleShot(0, qApp, [] {
    pending = false;
    moveFocusIntoView();
  });
}

class ViewWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::ParentChange:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Moving a window changes nothing inside it; sizing it or moving a control may.
    const bool window = widget->isWindow();
    if ((window && event->type() != QEvent::Move) || (!window && Control::fromWidget(widget)))
      updateFocusByView(widget);
    return false;
  }
};

}  // namespace

bool liesOutsideWindow(const QWidget* widget) {
  if (!widget || widget->isWindow()) return false;
  const QWidget* window = widget->window();
  const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
  return !area.intersects(window->rect());
}

Qt::FocusPolicy focusPolicyInView(const QWidget* widget) {
  if (!widget) return Qt::NoFocus;
  return isParked(widget) ? Qt::FocusPolicy(widget->property(kPolicyInView).toInt()) : widget->focusPolicy();
}

void setFocusPolicyInView(QWidget* widget, Qt::FocusPolicy policy) {
  if (!widget) return;
  if (isParked(widget))
    widget->setProperty(kPolicyInView, int(policy));
  else
    widget->setFocusPolicy(policy);
}

void watchControlsInView() {
  static QPointer<ViewWatch> watch;
  if (watch || !qApp) return;
  watch = new ViewWatch;
  watch->setParent(qApp);
  qApp->installEventFilter(watch);
}

void updateFocusByView(QWidget* widget) {
  if (!widget) return;
  QList<QWidget*> widgets = widget->findChildren<QWidget*>();
  if (!widget->isWindow()) widgets.prepend(widget);
  for (QWidget* w : widgets) {
    // A widget with a focus proxy takes no focus itself, and setting its policy would set the
    // proxy's (a scroll area's page hands its focus to the area).
    if (w->focusProxy()) continue;
    if (liesOutsideWindow(w))
      park(w);
    else
      unpark(w);
  }
  if (QWidget* focus = QApplication::focusWidget(); focus && isParked(focus)) moveFocusIntoViewSoon();
}

}  // namespace platform
