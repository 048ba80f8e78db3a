// SPDX-License-Identifier: MIT
#pragma once
// The set-up run of the launcher window: checks for the INF installer, installs each missing
// component listed in Options.ini, one installer at a time, and starts the configured program.
namespace Oskent {

class ProgressIndicator;

// Performs the whole run once, showing its progress on `pgbProcess`. Handles window events after
// every component and while an installer runs, so a click on Cancel is answered meanwhile.
void RunSetup(ProgressIndicator& pgbProcess);

}  // namespace Oskent
