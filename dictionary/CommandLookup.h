// SPDX-License-Identifier: MIT
#pragma once
// Runs a look-up asked for from outside (the command line, a second start, the selection) in the
// main window, as a user would: the page comes into view, the text goes into its box and the
// page's search button is pressed, so the text meets the same checks and messages as typed text.
#include "dictionary/LookupRequest.h"

namespace Tavrel {

class frmMain;

void runLookupRequest(frmMain& window, const LookupRequest& request);

}  // namespace Tavrel
