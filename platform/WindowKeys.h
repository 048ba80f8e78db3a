// SPDX-License-Identifier: MIT
#pragma once
// Keys and pointer buttons that act on a whole window, wherever its keyboard focus is.
#include <Qt>

#include <functional>

namespace platform {

class Control;
class Form;

// Calls `handler` when `key` (modifiers included; the keypad's arrows count as the others) is
// pressed anywhere in `window`, before the control with the focus sees it. While `leaveTo` itself
// has the focus (not a control placed on it), the key goes to that control instead.
void addWindowKey(Form& window, QKeyCombination key, std::function<void()> handler, const Control* leaveTo = nullptr);

// Calls `back` or `forward` when the pointer's back or forward button is pressed over `window`.
void setBackForwardButtons(Form& window, std::function<void()> back, std::function<void()> forward);

}  // namespace platform
