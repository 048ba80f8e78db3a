#include "Control.h"

#include "platform/Units.h"

#include <QFont>
#include <QWidget>

namespace platform {

Control::Control(QWidget* widget) : widget_(widget) {}

Control::~Control() {
  // A parentless widget is ours; one with a parent goes with its parent.
  if (widget_ && !widget_->parent()) delete widget_.data();
}

QWidget* Control::widget() const { return widget_.data(); }

void Control::moveTwips(int left, int top, int width, int height) {
  if (!widget_) return;
  widget_->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                       twipsToPixels(height));
}

void Control::setVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

bool Control::isVisible() const { return widget_ && widget_->isVisible(); }

void Control::setFont(const QString& faceName, double points) {
  if (!widget_) return;
  QFont font(faceName);
  font.setPointSizeF(points);
  widget_->setFont(font);
}

}  // namespace platform
