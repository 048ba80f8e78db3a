// SPDX-License-Identifier: MIT
#pragma once
// The text selected in other programs: the primary selection (what was last selected) and the
// clipboard (what was last copied). On Wayland a program is handed them only while one of its
// windows has the keyboard focus, so they are read once the given window has it; on X11 they are
// read at once.
#include <QString>

#include <functional>

namespace platform {

class Form;

// Calls `read` with the primary selection and the clipboard (each empty when there is none)
// from the event loop: at once where the window system hands them to any program, else as soon
// as `form`'s window has the focus, or after `patienceMs` with what there is then.
using SelectionsRead = std::function<void(const QString& primary, const QString& clipboard)>;
void readSelections(Form& form, SelectionsRead read, int patienceMs = 3000);

}  // namespace platform
