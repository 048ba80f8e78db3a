// SPDX-License-Identifier: MIT
#pragma once
// Routes access keys to the user controls of the window that has the keyboard: Alt+x to the
// control whose access keys hold x, x alone while a control that takes no characters has the
// focus, Enter to the window's default button and Escape to its cancel button. Controls parked
// wholly outside the window's client area take none of these.
#include <QObject>

namespace platform {

class AccessKeyRouter : public QObject {
 public:
  // Installs the one router of the application, once.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
