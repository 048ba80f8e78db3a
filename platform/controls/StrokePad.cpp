// SPDX-License-Identifier: MIT
#include "StrokePad.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWidget>

namespace platform {
namespace {

constexpr QRgb kGuide = 0xFFD8DCE2;
constexpr QRgb kBorder = 0xFF9098A4;
constexpr QRgb kInk = 0xFF202020;
constexpr qreal kInkWidth = 4.0;  // logical pixels: the same weight at every scale

}  // namespace

class StrokePad::Surface : public QWidget {
 public:
  explicit Surface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
  }

  QList<Stroke> strokes;
  Stroke drawing;
  bool isDrawing = false;
  std::function<void()> changed;

  void begin(QPointF at) {
    drawing = {at};
    isDrawing = true;
    update();
  }
  void extend(QPointF at) {
    if (!isDrawing || (!drawing.isEmpty() && drawing.back() == at)) return;
    drawing.append(at);
    update();
  }
  void end(QPointF at) {
    if (!isDrawing) return;
    extend(at);
    isDrawing = false;
    finish(drawing);
    drawing.clear();
  }
  void finish(const Stroke& stroke) {
    strokes.append(stroke);
    update();
    if (changed) changed();
  }
  void undo() {
    if (strokes.isEmpty()) return;
    strokes.removeLast();
    update();
    if (changed) changed();
  }
  void clear() {
    strokes.clear();
    update();
    if (changed) changed();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgb(kGuide), 1, Qt::DashLine));
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
    p.setPen(QPen(QColor::fromRgb(hasFocus() ? 0xFF2A6FDB : kBorder), hasFocus() ? 2 : 1));
    p.drawRect(box);
    p.setPen(QPen(QColor::fromRgb(kInk), kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Stroke& stroke : strokes) draw(p, stroke);
    if (isDrawing) draw(p, drawing);
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) begin(e->position());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) extend(e->position());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) end(e->position());
  }

  // A pen's events are taken here, so that no mouse event is made from them as well.
  void tabletEvent(QTabletEvent* e) override {
    switch (e->type()) {
      case QEvent::TabletPress: begin(e->position()); break;
      case QEvent::TabletMove: extend(e->position()); break;
      case QEvent::TabletRelease: end(e->position()); break;
      default: break;
    }
    e->accept();
  }

  // A finger: the first touch point writes; taking the events keeps Qt from making mouse events.
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(e);
        if (touch->points().isEmpty()) return true;
        const QEventPoint& point = touch->points().front();
        if (e->type() == QEvent::TouchBegin) begin(point.position());
        else if (e->type() == QEvent::TouchUpdate) extend(point.position());
        else end(point.position());
        return true;
      }
      case QEvent::TouchCancel:
        isDrawing = false;
        drawing.clear();
        update();
        return true;
      default: return QWidget::event(e);
    }
  }

  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Backspace) undo();
    else if (e->key() == Qt::Key_Delete) clear();
    else QWidget::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    update();
    QWidget::focusInEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    update();
    QWidget::focusOutEvent(e);
  }

 private:
  static void draw(QPainter& p, const Stroke& stroke) {
    if (stroke.size() == 1) {
      p.drawPoint(stroke.front());
      return;
    }
    QPainterPath path(stroke.front());
    for (qsizetype i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i]);
    p.drawPath(path);
  }
};

StrokePad::StrokePad(QWidget* parent) : Control(new Surface(parent)) { surface_ = static_cast<Surface*>(widget()); }

const QList<Stroke>& StrokePad::strokes() const { return surface_->strokes; }
QSizeF StrokePad::area() const { return surface_->size(); }
void StrokePad::undo() { surface_->undo(); }
void StrokePad::clear() { surface_->clear(); }
void StrokePad::addStroke(const Stroke& stroke) {
  if (!stroke.isEmpty()) surface_->finish(stroke);
}
void StrokePad::setChangedHandler(std::function<void()> changed) { surface_->changed = std::move(changed); }

}  // namespace platform
