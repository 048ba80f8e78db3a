// SPDX-License-Identifier: MIT
#pragma once
// Controls parked wholly outside their window's client area (the pages a tab strip moves out of
// view) take no keys: they lose their place in the focus chain while they lie there and get it
// back when they come into view again. A focus left on a control that is moved out of view goes
// on to the next control in view.
#include <Qt>

class QWidget;

namespace platform {

// True when `widget` lies wholly outside the client area of its window, so that no pixel of it
// can be seen. A window itself is never outside.
bool liesOutsideWindow(const QWidget* widget);

// The focus policy `widget` has while in view; the one it has now may be NoFocus while parked.
Qt::FocusPolicy focusPolicyInView(const QWidget* widget);
// Gives `widget` a focus policy that holds whenever it is in view.
void setFocusPolicyInView(QWidget* widget, Qt::FocusPolicy policy);

// Starts watching where the controls are, once per application; each control's constructor calls it.
void watchControlsInView();

// Puts `widget` (and the widgets inside it) in or out of the focus chain by where it lies now.
// The watch does this whenever a widget moves or is resized; tests and the watch call it.
void updateFocusByView(QWidget* widget);

}  // namespace platform
