// SPDX-License-Identifier: MIT
#include "StrokeOrderView.h"

#include "WritingSurface.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

// Draws stroke-order frames and collects the learner's strokes. All state lives in the Surface;
// each public setter writes a field and calls update(), so paintEvent redraws from that state
// alone. Outlines become painter paths once, in setStrokes. paintEvent fills each outline by its
// index against `complete` and `hint`, then uncovers the stroke in progress by intersecting its
// outline with a wide round band along the first part of its median. Finished learner strokes are
// mapped back into the strokes' square before the drawn handler sees them, and a QTimer calls the
// tick handler with the milliseconds the clock measured.
constexpr QRgb kFaint = 0xFFE2E4E8;
constexpr QRgb kInk = 0xFF202020;
constexpr QRgb kHint = 0xFF8DB6F0;
constexpr QRgb kLearnerInk = 0xFF2A6FDB;
constexpr QRgb kMiss = 0xFFD03030;
constexpr qreal kLearnerInkWidth = 4.0;  // logical pixels
// The band along the middle line that uncovers a stroke as it is drawn, wide enough to cover the
// broadest stroke, in the strokes' square.
constexpr qreal kRevealWidth = 200;
constexpr int kTickMs = 16;

// Replays the elements in order; each kind reads only the points it uses, and Close ends the
// current subpath so the next MoveTo starts a new one.
QPainterPath pathOf(const QList<OutlineElement>& outline) {
  QPainterPath path;
  for (const OutlineElement& e : outline) {
    switch (e.kind) {
      case OutlineElement::Kind::MoveTo: path.moveTo(e.points[0]); break;
      case OutlineElement::Kind::LineTo: path.lineTo(e.points[0]); break;
      case OutlineElement::Kind::QuadTo: path.quadTo(e.points[0], e.points[1]); break;
      case OutlineElement::Kind::CubicTo: path.cubicTo(e.points[0], e.points[1], e.points[2]); break;
      case OutlineElement::Kind::Close: path.closeSubpath(); break;
    }
  }
  return path;
}

// The first `part` (0 to 1) of a polyline, by length.
QPainterPath partOf(const Polyline& line, double part) {
  QPainterPath path;
  if (line.isEmpty()) return path;
  path.moveTo(line.front());
  // Example: (0,0),(10,0),(10,10) has a total of 20; part 0.75 leaves 15, so the whole first step
  // (10) is taken, then 5 of the second, ending at (10,5). A one-point line yields a path with
  // only its moveTo.
  double total = 0;
  for (qsizetype i = 1; i < line.size(); ++i) total += QLineF(line[i - 1], line[i]).length();
  double left = total * std::clamp(part, 0.0, 1.0);
  for (qsizetype i = 1; i < line.size() && left > 0; ++i) {
    const QLineF step(line[i - 1], line[i]);
    if (step.length() <= left) {
      path.lineTo(line[i]);
      left -= step.length();
    } else {
      path.lineTo(step.pointAt(left / step.length()));
      left = 0;
    }
  }
  return path;
}

}  // namespace

class StrokeOrderView::Surface : public WritingSurface {
 public:
  explicit Surface(QWidget* parent) : WritingSurface(parent) {
    timer.setInterval(kTickMs);
    QObject::connect(&timer, &QTimer::timeout, this, [this] {
      // The tick hears the time actually measured since the last tick, not kTickMs, so late
      // timeouts don't slow the animation.
      const int elapsed = int(clock.restart());
      if (tick) tick(elapsed);
    });
  }

  QList<QPainterPath> outlines;
  QList<Polyline> medians;
  // Strokes 0 to complete - 1 are in ink; `partial` is how far stroke `complete` is drawn; `hint`
  // is -1 for none.
  int complete = 0;
  double partial = 0;
  int hint = -1;
  bool writing = false;
  Polyline missed;  // in the strokes' square
  std::function<void(const Polyline&)> drawn;
  std::function<void(int)> tick;
  QTimer timer;
  QElapsedTimer clock;

  // The strokes' square on the widget: centred, with a margin.
  QTransform toView() const {
    // Example: a 300 by 200 widget gives side 200, margin 8, scale 184 / 1024, and an offset of
    // (58, 8).
    const qreal side = std::min(width(), height());
    const qreal margin = side * 0.04;
    const qreal scale = (side - 2 * margin) / kStrokeSquare;
    QTransform t;
    t.translate((width() - side) / 2 + margin, (height() - side) / 2 + margin);
    t.scale(scale, scale);
    return t;
  }

 protected:
  bool takesStrokes() const override { return writing; }
  // Clearing here keeps a missed stroke on screen until the learner starts the next one.
  void strokeBegun() override { missed.clear(); }
  void strokeFinished(const QList<QPointF>& stroke) override {
    // The inverse takes widget pixels back into the strokes' square, the same space as the
    // medians.
    const QTransform toSquare = toView().inverted();
    Polyline inSquare;
    for (QPointF p : stroke) inSquare << toSquare.map(p);
    if (drawn) drawn(inSquare);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    drawGuides(p);
    // The guides above stay in widget pixels; only the outlines use the square's transform.
    p.setTransform(toView(), true);
    p.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < outlines.size(); ++i) {
      // Ink takes precedence over the hint, so a hint index below `complete` shows nothing extra.
      const QRgb colour = i < complete ? kInk : i == hint ? kHint : kFaint;
      p.fillPath(outlines[i], QColor::fromRgb(colour));
    }
    if (complete < outlines.size() && partial > 0) {
      QPainterPathStroker band;
      band.setWidth(kRevealWidth);
      band.setCapStyle(Qt::RoundCap);
      band.setJoinStyle(Qt::RoundJoin);
      // The band is stroked along the partial median and clipped to the outline, so only outline
      // near the drawn part shows. setStrokes appends an outline and a median per shape, so both
      // lists index alike.
      p.fillPath(outlines[complete].intersected(band.createStroke(partOf(medians[complete], partial))),
                 QColor::fromRgb(kInk));
    }
    // Learner ink is drawn in widget pixels so its width stays the same at any size; the missed
    // stroke is kept in the square and mapped here.
    p.resetTransform();
    drawInk(p, toView().map(QPolygonF(missed)), kMiss, kLearnerInkWidth);
    drawInk(p, drawing(), kLearnerInk, kLearnerInkWidth);
  }
};

StrokeOrderView::StrokeOrderView(QWidget* parent) : Control(new Surface(parent)) {
  surface_ = static_cast<Surface*>(widget());
}

void StrokeOrderView::setStrokes(const QList<StrokeShape>& strokes) {
  surface_->outlines.clear();
  surface_->medians.clear();
  for (const StrokeShape& s : strokes) {
    surface_->outlines.append(pathOf(s.outline));
    surface_->medians.append(s.median);
  }
  // New strokes start from an empty frame, with no hint and no miss.
  surface_->complete = 0;
  surface_->partial = 0;
  surface_->hint = -1;
  surface_->missed.clear();
  surface_->update();
}

void StrokeOrderView::setFrame(int complete, double partial) {
  // Skips the repaint when a tick sets the same frame again.
  if (surface_->complete == complete && surface_->partial == partial) return;
  surface_->complete = complete;
  surface_->partial = partial;
  surface_->update();
}

void StrokeOrderView::setHint(int stroke) {
  surface_->hint = stroke;
  surface_->update();
}

void StrokeOrderView::showMiss(const Polyline& drawn) {
  surface_->missed = drawn;
  surface_->update();
}

void StrokeOrderView::setWriting(bool writing) {
  surface_->writing = writing;
  // Switching mode drops any stroke shown as missed.
  surface_->missed.clear();
  surface_->setCursor(writing ? Qt::CrossCursor : Qt::ArrowCursor);
  surface_->update();
}

void StrokeOrderView::setDrawnHandler(std::function<void(const Polyline&)> drawn) { surface_->drawn = std::move(drawn); }

void StrokeOrderView::setTickHandler(std::function<void(int)> tick) { surface_->tick = std::move(tick); }

void StrokeOrderView::setTicking(bool ticking) {
  // A repeated start returns here, so the clock is not reset in the middle of a run.
  if (ticking == surface_->timer.isActive()) return;
  if (ticking) {
    // The clock starts with the timer, so the first tick measures from this call.
    surface_->clock.start();
    surface_->timer.start();
  } else {
    surface_->timer.stop();
  }
}

bool StrokeOrderView::isTicking() const { return surface_->timer.isActive(); }

// Follows the current size: the same square point gives another view point after a resize.
QPointF StrokeOrderView::viewPoint(QPointF squarePoint) const { return surface_->toView().map(squarePoint); }

}  // namespace platform
