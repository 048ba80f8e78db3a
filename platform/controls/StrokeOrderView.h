// SPDX-License-Identifier: MIT
#pragma once
// A character drawn stroke by stroke from its outlines, as vector paths, so that it is sharp at
// any pixel density: every stroke faint in the background, the complete ones in ink, and the one
// being drawn filled along its middle line as far as it has come. In writing mode the learner
// draws on it with the mouse, a pen or a finger; each finished stroke goes to the owner in the
// strokes' square. A tick handler, while ticking, hears how many milliseconds have passed.
#include "platform/controls/Control.h"
#include "platform/controls/StrokeShapes.h"

#include <functional>

namespace platform {

class StrokeOrderView : public Control {
 public:
  explicit StrokeOrderView(QWidget* parent = nullptr);

  void setStrokes(const QList<StrokeShape>& strokes);
  // Strokes 0 to complete - 1 in ink, stroke `complete` drawn to `partial` (0 to 1) of its length.
  void setFrame(int complete, double partial);
  // The stroke to show as the one to write next (in a light colour), or -1 for none.
  void setHint(int stroke);
  // Marks the last drawn stroke as missed: it stays in red until the next one is begun.
  void showMiss(const Polyline& drawn);

  void setWriting(bool writing);
  // Called with each stroke the learner finishes, in the strokes' square.
  void setDrawnHandler(std::function<void(const Polyline&)> drawn);

  void setTickHandler(std::function<void(int elapsedMs)> tick);
  void setTicking(bool ticking);
  bool isTicking() const;

  // The point of the view (in its own pixels) where a point of the strokes' square is drawn.
  QPointF viewPoint(QPointF squarePoint) const;

 private:
  class Surface;
  Surface* surface_;
};

}  // namespace platform
