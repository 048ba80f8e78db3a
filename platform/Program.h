// SPDX-License-Identifier: MIT
#pragma once
// The entry point of a program: sets up the window system, runs the program's start-up routine
// and then its event loop until the last window closes or the program ends.
#include <QString>

namespace platform {

struct ProgramIdentity {
  QString title;
  QString companyName;
  // The name of the program's menu entry without ".desktop": on Wayland the windows' app id, by
  // which the desktop finds the entry's icon and name. Empty for none.
  QString desktopFileName;
};

int runProgram(int argc, char** argv, const ProgramIdentity& identity, void (*startup)());

}  // namespace platform
