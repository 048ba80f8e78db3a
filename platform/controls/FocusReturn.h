// SPDX-License-Identifier: MIT
#pragma once
// Gives the keyboard focus back after a handler that moved it away: a button that disables
// itself while its search runs loses the focus to the next control, and the user's next key
// belongs on the button (or the box) the user was on.
#include <QPointer>

class QWidget;

namespace platform {

class FocusReturn {
 public:
  // Remembers where the focus is now.
  FocusReturn();
  // Puts the focus back there if it went elsewhere in the same window and the control can take
  // it again (enabled, in view).
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> focus_;
};

}  // namespace platform
