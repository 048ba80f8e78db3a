// SPDX-License-Identifier: MIT
#pragma once
// A square pad to write on with the mouse, a pen or a finger: each stroke runs from press to
// release and is drawn as it is made, over guide lines through the middle and the diagonals.
// Backspace takes the last stroke back, Delete clears the pad.
#include "platform/controls/Control.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <functional>

namespace platform {

using Stroke = QList<QPointF>;  // points in the pad's pixels, from its top-left corner

class StrokePad : public Control {
 public:
  explicit StrokePad(QWidget* parent = nullptr);

  const QList<Stroke>& strokes() const;
  // The size the points are measured in.
  QSizeF area() const;
  void undo();
  void clear();
  // Adds a finished stroke as if it had been drawn.
  void addStroke(const Stroke& stroke);
  // Called after every finished stroke, undo and clear.
  void setChangedHandler(std::function<void()> changed);

 private:
  class Surface;
  Surface* surface_;
};

}  // namespace platform
