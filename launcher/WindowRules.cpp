// SPDX-License-Identifier: MIT
#include "launcher/WindowRules.h"

#include "launcher/mdlVariables.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"

namespace Oskent {

void SeedThemes() { platform::seedRandomFromClock(); }

int RandomTheme() {
  constexpr int kThemes = 9;
  // The int conversion truncates, so a fraction f gives floor(9f) + 1; f = 0.5 gives int(4.5) + 1
  // = 5.
  return int(kThemes * platform::randomFraction()) + 1;
}

void HandleUnload(bool runFinished, bool& cancel) {
  if (runFinished) platform::EndProgram();
  const mdlVariables::StarterTexts& texts = mdlVariables::Texts();
  const int answer = platform::MsgBox(
      texts.ExitMessage, platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2, texts.Alert);
  if (answer == platform::vbYes) platform::EndProgram();
  // Reached on No, the default button, so pressing Enter keeps the window; the caller turns cancel
  // into a refused close.
  cancel = true;
}

}  // namespace Oskent
