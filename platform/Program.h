// SPDX-License-Identifier: MIT
#pragma once
// The entry point of a program: sets up the window system, runs the program's start-up routine
// and then its event loop until the last window closes or the program ends.
#include <QString>

namespace platform {

struct ProgramIdentity {
  QString title;
  QString companyName;
};

int runProgram(int argc, char** argv, const ProgramIdentity& identity, void (*startup)());

}  // namespace platform
