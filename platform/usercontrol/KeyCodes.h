#pragma once
// Qt's keys, buttons and modifiers in the numbers the controls work with.
#include <Qt>

namespace platform {

// The virtual-key code of a Qt key; 0 for keys without one.
int virtualKeyOf(int qtKey);
// 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateOf(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle; for a set of buttons, their sum.
int mouseButtonsOf(Qt::MouseButtons buttons);

}  // namespace platform
