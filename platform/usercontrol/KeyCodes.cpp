// SPDX-License-Identifier: MIT
#include "KeyCodes.h"

namespace platform {

// Letters and digits pass through unchanged because Qt's codes for them are their upper-case
// character codes, which the header gives as their virtual-key codes. F-keys keep their distance
// from F1, so Qt::Key_F5, four after Key_F1, gives kKeyF1 + 4 = 116.
int virtualKeyOf(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return kKeyBack;
    // Backtab, Qt's code for Shift+Tab, maps to the same Tab key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return kKeyTab;
    // Return and keypad Enter both give kKeyReturn.
    case Qt::Key_Return: case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyAlt;
    case Qt::Key_Pause: return kKeyPause;
    case Qt::Key_CapsLock: return kKeyCapsLock;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    // Any key not listed, such as a punctuation key, gives 0.
    default: return 0;
  }
}

// Each modifier held adds its mask bit, so Shift with Alt gives 1 + 4 = 5. Qt's other modifiers
// add nothing.
int shiftStateOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftMask : 0) | (modifiers & Qt::ControlModifier ? kCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? kAltMask : 0);
}

// Each button held adds its bit, so left with middle gives 1 + 4 = 5. Other buttons add nothing.
int mouseButtonsOf(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? kLeftButton : 0) | (buttons & Qt::RightButton ? kRightButton : 0) |
         (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

}  // namespace platform
