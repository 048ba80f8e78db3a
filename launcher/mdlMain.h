// SPDX-License-Identifier: MIT
#pragma once
// The launcher's start-up routine.
namespace Oskent {

// Refuses a second instance (bringing the running one's window to the front), then loads the
// [Starter] texts of Options.ini; ends the launcher silently when either fails. Otherwise calls
// `loadWindow`, which loads the launcher window; its load handler performs the set-up run.
void Main(void (*loadWindow)());

}  // namespace Oskent
