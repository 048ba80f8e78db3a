// SPDX-License-Identifier: MIT
#pragma once
// A window that counts the wheel turns that reach it, and a turn sent to a point of a widget.
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace suite::test {

class WheelSink : public QWidget {
 public:
  int turns = 0;

 protected:
  void wheelEvent(QWheelEvent* event) override {
    ++turns;
    event->accept();
  }
};

// Notches of the wheel (toward the user for a negative `notches`) over `at` in `widget`, passed
// on as the application passes on a turn from the window system: to the widget under the pointer,
// then to each parent in turn while the one before did not use it. (A turn sent by the program
// itself goes to one widget only.)
inline void turnWheel(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPointF global = widget->mapToGlobal(QPointF(at));
  for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QWheelEvent event(w->mapFromGlobal(global), global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    if (QApplication::sendEvent(w, &event) && event.isAccepted()) return;
  }
}

}  // namespace suite::test
