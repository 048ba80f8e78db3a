// SPDX-License-Identifier: MIT
#pragma once
// A square surface written on with the mouse, a pen or a finger (the handwriting pad, the stroke
// order of a character card): a left-button drag, a pen on a tablet or the first finger on a
// touch screen each draw one stroke, shown as it is made and handed over when it ends. A pen's and
// a finger's events are taken whole, so that Qt makes no mouse events of them. It draws the guide
// lines of a writing square (through the middle and the diagonals) and a frame that shows the
// keyboard focus.
#include <QList>
#include <QPointF>
#include <QWidget>

class QPainter;

namespace platform {

class WritingSurface : public QWidget {
 public:
  explicit WritingSurface(QWidget* parent);

 protected:
  // Whether a stroke may begin now.
  virtual bool takesStrokes() const { return true; }
  virtual void strokeBegun() {}
  // A finished stroke, in the surface's pixels.
  virtual void strokeFinished(const QList<QPointF>& stroke) = 0;

  // The stroke being drawn; empty when none.
  const QList<QPointF>& drawing() const { return drawing_; }
  void drawGuides(QPainter& p) const;
  static void drawInk(QPainter& p, const QList<QPointF>& line, QRgb colour, qreal width);

  bool event(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void begin(QPointF at);
  void extend(QPointF at);
  void end(QPointF at);
  void cancel();

  QList<QPointF> drawing_;
  bool isDrawing_ = false;
};

}  // namespace platform
