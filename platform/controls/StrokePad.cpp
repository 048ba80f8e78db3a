// SPDX-License-Identifier: MIT
#include "StrokePad.h"

#include "WritingSurface.h"

#include <QKeyEvent>
#include <QPainter>

namespace platform {
namespace {

// Keeps the finished strokes in the pad's pixels and paints them, then the one being drawn, over
// the guides. finish, undo and clear each change the list, repaint and then call the changed
// handler; the StrokePad methods only forward to them.
constexpr QRgb kInk = 0xFF202020;
constexpr qreal kInkWidth = 4.0;  // logical pixels: the same weight at every scale

}  // namespace

class StrokePad::Surface : public WritingSurface {
 public:
  explicit Surface(QWidget* parent) : WritingSurface(parent) { setCursor(Qt::CrossCursor); }

  QList<Stroke> strokes;
  std::function<void()> changed;

  void finish(const Stroke& stroke) {
    strokes.append(stroke);
    update();
    if (changed) changed();
  }
  void undo() {
    // Undo on an empty pad changes nothing and calls no handler.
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
  void strokeFinished(const QList<QPointF>& stroke) override { finish(stroke); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    drawGuides(p);
    for (const Stroke& stroke : strokes) drawInk(p, stroke, kInk, kInkWidth);
    // The stroke still being drawn goes on top of the finished ones.
    drawInk(p, drawing(), kInk, kInkWidth);
  }

  void keyPressEvent(QKeyEvent* e) override {
    // Keys other than these two go on to the widget's default handling.
    if (e->key() == Qt::Key_Backspace) undo();
    else if (e->key() == Qt::Key_Delete) clear();
    else QWidget::keyPressEvent(e);
  }
};

StrokePad::StrokePad(QWidget* parent) : Control(new Surface(parent)) { surface_ = static_cast<Surface*>(widget()); }

const QList<Stroke>& StrokePad::strokes() const { return surface_->strokes; }
QSizeF StrokePad::area() const { return surface_->size(); }
void StrokePad::undo() { surface_->undo(); }
void StrokePad::clear() { surface_->clear(); }
void StrokePad::addStroke(const Stroke& stroke) {
  // An empty stroke is dropped without a change notice.
  if (!stroke.isEmpty()) surface_->finish(stroke);
}
void StrokePad::setChangedHandler(std::function<void()> changed) { surface_->changed = std::move(changed); }

}  // namespace platform
