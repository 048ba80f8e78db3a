// SPDX-License-Identifier: MIT
#pragma once
// Qt's keys, buttons and modifiers in the numbers the controls work with.
#include <Qt>

namespace platform {

// The virtual-key codes of the keys that have one besides letters and digits (which are their
// upper-case character codes); F2 to F24 follow kKeyF1.
enum VirtualKey : int {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyAlt = 18,
  kKeyPause = 19,
  kKeyCapsLock = 20,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  kKeyF1 = 112,
};

// The shift state of a key or mouse event: the sum of the modifiers held.
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// The mouse button of a press or release; a move gives the sum of the buttons held.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

// The virtual-key code of a Qt key; 0 for keys without one.
int virtualKeyOf(int qtKey);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
int mouseButtonsOf(Qt::MouseButtons buttons);

}  // namespace platform
