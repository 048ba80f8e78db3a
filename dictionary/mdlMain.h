// SPDX-License-Identifier: MIT
#pragma once

namespace Tavrel {

class frmMain;

// The dictionary's start-up: refuses a second instance (bringing the running one to the front),
// checks the data files, then loads and shows the main window.
void Main();

// The main window once Main has shown it, otherwise nullptr.
frmMain* MainWindow();

}  // namespace Tavrel
