// SPDX-License-Identifier: MIT
#pragma once
// Modal message boxes. Every box of the programs goes through MsgBox, so that tests can put a
// scripted service in place of the real one.
#include <QString>

namespace platform {

// Style flags, combined by addition: one button set, one icon, one default button.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
};

// The button that closed the box.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageBoxRequest {
  QString text;
  QString title;
  int style = vbOKOnly;

  int buttonSet() const { return style & 0x0F; }
  int icon() const { return style & 0xF0; }
  // Index of the default button, 0 for the first.
  int defaultButton() const { return (style & 0xF00) >> 8; }
};

// The buttons of a style's set, in the order shown.
QList<MsgBoxResult> buttonsOf(int style);

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int show(const MessageBoxRequest& request) = 0;
};

// Shows a modal box over the active window and returns the button pressed. An empty title
// shows the application title.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = {});

// Replaces the service (nullptr restores the real boxes). The caller keeps ownership.
void setMessageBoxService(MessageBoxService* service);

}  // namespace platform
