// SPDX-License-Identifier: MIT
#include "launcher/mdlMain.h"

#include "common/PreviousInstance.h"
#include "launcher/mdlVariables.h"
#include "platform/Events.h"

namespace Oskent {

void Main(void (*loadWindow)()) {
  mdlCommon::EndIfAnotherInstanceRuns();
  // Leaves before loadWindow when any [Starter] text is missing, so no window opens showing
  // "<Null>".
  if (!mdlVariables::LoadStarterTexts()) platform::EndProgram();
  loadWindow();
}

}  // namespace Oskent
