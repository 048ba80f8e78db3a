// SPDX-License-Identifier: MIT
#pragma once
// Moving the pointer over a widget in tests on the offscreen platform, where the cursor's move
// alone reaches no widget.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace suite::test {

// Puts the pointer at `local` (widget pixels) and tells the widget of the move, with `held`
// buttons down.
inline void movePointerTo(QWidget* widget, QPoint local, Qt::MouseButtons held = Qt::NoButton) {
  const QPoint global = widget->mapToGlobal(local);
  QCursor::setPos(global);
  QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

}  // namespace suite::test
