// SPDX-License-Identifier: MIT
#pragma once
// The question where to save a file: Qt's own file dialog (the same on X11 and Wayland, and
// usable with the keyboard alone), modal to the program's active window.
#include <QString>

#include <functional>

namespace platform {

// The path the user chose to save to, or an empty text when they cancelled. `suggestedName` is
// the file name offered first, in the user's home folder; `filter` names the kind of file
// ("CSV (*.csv)").
QString askSaveFileName(const QString& title, const QString& suggestedName, const QString& filter);

// Test seam: while set, the hook answers in place of the dialog, given the title and the name.
void setSaveFileNameHook(std::function<QString(const QString& title, const QString& suggestedName)> hook);

}  // namespace platform
