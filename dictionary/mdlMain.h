// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

namespace Tavrel {

class frmMain;

// The dictionary's start-up: refuses a second instance (bringing the running one to the front),
// checks the data files, then loads and shows the main window.
void Main();

// Hands a look-up asked for on the command line to the dictionary titled `title` that already
// runs, before this one starts its window system (which a hand-over does not need). Returns
// whether it did; the program then ends.
bool HandedOnToRunningInstance(int argc, char** argv, const QString& title);

// The main window once Main has shown it, otherwise nullptr.
frmMain* MainWindow();

}  // namespace Tavrel
