// SPDX-License-Identifier: MIT
#pragma once
// A scroll area that keeps every wheel turn made over it, also at the end of its range or with
// nothing to scroll, so that no turn goes on to the window around it (a tab strip would take it
// as a page switch). Turns over its scroll bars count as turns over the area.
#include <QEvent>
#include <QWheelEvent>

namespace platform {

template <typename Area>
class KeepsWheel : public Area {
 public:
  using Area::Area;

 protected:
  // A turn over the area's page.
  void wheelEvent(QWheelEvent* event) override {
    Area::wheelEvent(event);
    event->accept();
  }
  // A turn over a scroll bar that the bar did not use comes on to the area.
  bool event(QEvent* event) override {
    const bool handled = Area::event(event);
    if (event->type() != QEvent::Wheel) return handled;
    event->accept();
    return true;
  }
};

}  // namespace platform
