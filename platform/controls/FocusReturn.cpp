// SPDX-License-Identifier: MIT
#include "FocusReturn.h"

#include "OutOfView.h"

#include <QApplication>
#include <QWidget>

namespace platform {

FocusReturn::FocusReturn() : focus_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
  if (!focus_) return;
  QWidget* now = QApplication::focusWidget();
  if (now == focus_) return;
  // The focus the user gave another window (a box still open) stays there.
  if (now && now->window() != focus_->window()) return;
  const bool takesFocus = focus_->isEnabled() && focus_->isVisible() && focus_->focusPolicy() != Qt::NoFocus &&
                          !liesOutsideWindow(focus_);
  if (takesFocus) focus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
