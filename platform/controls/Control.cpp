// SPDX-License-Identifier: MIT
#include "Control.h"

#include "OutOfView.h"
#include "platform/Units.h"
#include "platform/drawing/FontResolver.h"

#include <QFont>
#include <QHash>
#include <QWidget>

namespace platform {
namespace {

// One registry for the whole program, created on first use, mapping each registered widget to its
// control; the constructor adds entries, the destructor removes them and fromWidget reads them.
QHash<const QWidget*, Control*>& controlsByWidget() {
  static QHash<const QWidget*, Control*> controls;
  return controls;
}

}  // namespace

// A null widget is not registered; a second control built on the same widget replaces the first
// one's entry.
Control::Control(QWidget* widget) : widget_(widget) {
  if (widget) controlsByWidget().insert(widget, this);
  watchControlsInView();
}

// nullptr for a widget never registered or whose control has been destroyed.
Control* Control::fromWidget(const QWidget* widget) { return controlsByWidget().value(widget, nullptr); }

Control::~Control() {
  // By value: the widget may already be gone.
  for (auto it = controlsByWidget().begin(); it != controlsByWidget().end();)
    it = it.value() == this ? controlsByWidget().erase(it) : std::next(it);
  // A parentless widget is ours; one with a parent goes with its parent.
  if (widget_ && !widget_->parent()) delete widget_.data();
}

QWidget* Control::widget() const { return widget_.data(); }

void Control::moveTwips(int left, int top, int width, int height) {
  if (!widget_) return;
  leftTwips_ = left;
  leftPixels_ = twipsToPixels(left);
  widget_->setGeometry(leftPixels_, twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Comparing the window's x with the stored pixel value, not with leftTwips_ converted back, lets
// the twips come back exactly as set even though the conversion rounds.
int Control::Left() const {
  // With the widget gone this is the last value set while it existed, 0 if none was, since
  // moveTwips and setLeft store nothing without a widget.
  if (!widget_) return leftTwips_;
  return widget_->x() == leftPixels_ ? leftTwips_ : pixelsToTwips(widget_->x());
}

// Keeps the window's current top and size; only the left edge moves.
void Control::setLeft(int twips) {
  if (!widget_) return;
  leftTwips_ = twips;
  leftPixels_ = twipsToPixels(twips);
  widget_->move(leftPixels_, widget_->y());
}

void Control::setFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void Control::setVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

// False once the widget is gone, whatever was set before.
bool Control::isVisible() const { return widget_ && widget_->isVisible(); }

void Control::setFont(const QString& faceName, double points) {
  if (!widget_) return;
  widget_->setFont(toQFont({.name = faceName, .size = points}));
}

void Control::setAccessibleName(const QString& name) {
  if (widget_) widget_->setAccessibleName(name);
}

}  // namespace platform
