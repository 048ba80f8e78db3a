// SPDX-License-Identifier: MIT
#include "WritingSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>

#include <utility>

namespace platform {
namespace {

constexpr QRgb kGuide = 0xFFD8DCE2;
constexpr QRgb kBorder = 0xFF9098A4;
constexpr QRgb kFocusBorder = 0xFF2A6FDB;

}  // namespace

WritingSurface::WritingSurface(QWidget* parent) : QWidget(parent) {
  // Touch events reach event() only with WA_AcceptTouchEvents set. WA_OpaquePaintEvent tells Qt
  // not to erase the background before painting. StrongFocus lets Tab and a click give the surface
  // the focus that drawGuides shows.
  setAttribute(Qt::WA_AcceptTouchEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void WritingSurface::begin(QPointF at) {
  // A refused stroke leaves isDrawing_ false, so the moves and the release that follow are ignored
  // by extend and end.
  if (!takesStrokes()) return;
  drawing_ = {at};
  isDrawing_ = true;
  strokeBegun();
  update();
}

void WritingSurface::extend(QPointF at) {
  // drawing_ holds at least the start point whenever isDrawing_ is true, so back() always has a
  // point. A repeat of the last point, as from a pen held still, adds nothing.
  if (!isDrawing_ || drawing_.back() == at) return;
  drawing_.append(at);
  update();
}

void WritingSurface::end(QPointF at) {
  if (!isDrawing_) return;
  // The release point goes through extend, so a release where the last move ended adds no second
  // point.
  extend(at);
  isDrawing_ = false;
  // The stroke is moved out and isDrawing_ cleared before strokeFinished runs, so an override that
  // reads drawing() or begins another stroke finds none in progress.
  const QList<QPointF> stroke = std::exchange(drawing_, {});
  update();
  strokeFinished(stroke);
}

void WritingSurface::cancel() {
  isDrawing_ = false;
  // A cancelled stroke is dropped without strokeFinished, so nothing half-drawn is handed over.
  drawing_.clear();
  update();
}

bool WritingSurface::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(e);
      // Presses and releases of other buttons go on to QWidget::event.
      if (mouse->button() != Qt::LeftButton) break;
      if (e->type() == QEvent::MouseButtonPress) begin(mouse->position());
      else end(mouse->position());
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(e);
      // A move without the left button held, such as a hover, is left to QWidget::event.
      if (!(mouse->buttons() & Qt::LeftButton)) break;
      extend(mouse->position());
      return true;
    }
    // Accepting and returning true for every tablet event keeps each one here, even when
    // takesStrokes refuses the stroke.
    case QEvent::TabletPress: begin(static_cast<QTabletEvent*>(e)->position()); e->accept(); return true;
    case QEvent::TabletMove: extend(static_cast<QTabletEvent*>(e)->position()); e->accept(); return true;
    case QEvent::TabletRelease: end(static_cast<QTabletEvent*>(e)->position()); e->accept(); return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(e);
      // A touch event without points is still taken, so it goes no further, but it draws nothing.
      if (touch->points().isEmpty()) return true;
      // Only the first touch point is followed; further fingers change nothing.
      const QPointF at = touch->points().front().position();
      if (e->type() == QEvent::TouchBegin) begin(at);
      else if (e->type() == QEvent::TouchUpdate) extend(at);
      else end(at);
      return true;
    }
    case QEvent::TouchCancel: cancel(); return true;
    default: break;
  }
  return QWidget::event(e);
}

void WritingSurface::focusInEvent(QFocusEvent* e) {
  // Repaints so the frame's colour and width follow the focus.
  update();
  QWidget::focusInEvent(e);
}

void WritingSurface::focusOutEvent(QFocusEvent* e) {
  update();
  QWidget::focusOutEvent(e);
}

void WritingSurface::drawGuides(QPainter& p) const {
  // The half-pixel inset puts one-pixel lines on pixel centres, so the frame and guides are drawn
  // whole inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(QColor::fromRgb(kGuide), 1, Qt::DashLine));
  p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
  p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
  p.setPen(QPen(QColor::fromRgb(hasFocus() ? kFocusBorder : kBorder), hasFocus() ? 2 : 1));
  p.drawRect(box);
}

void WritingSurface::drawInk(QPainter& p, const QList<QPointF>& line, QRgb colour, qreal width) {
  if (line.isEmpty()) return;
  p.setPen(QPen(QColor::fromRgb(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A tap without movement has one point; drawPoint with the round cap gives a dot as wide as the
  // pen.
  if (line.size() == 1) {
    p.drawPoint(line.front());
    return;
  }
  QPainterPath path(line.front());
  for (qsizetype i = 1; i < line.size(); ++i) path.lineTo(line[i]);
  p.drawPath(path);
}

}  // namespace platform
