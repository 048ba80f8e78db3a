// SPDX-License-Identifier: MIT
#pragma once
// The launcher window's rules that do not depend on its controls: the random theme of its
// progress bar, and what closing the window does.
namespace Oskent {

// Seeds the random-number generator from the clock; RandomTheme draws from it afterwards.
void SeedThemes();

// One of the bar's themes 1 to 9, each equally likely.
int RandomTheme();

// The window's unload handler. After the run (`runFinished`) it ends the launcher at once.
// During the run it asks the ExitMessage question (Yes/No, No the default): Yes ends the
// launcher at once, wherever the run was; No sets `cancel`, so the window stays and the run goes
// on where it was.
void HandleUnload(bool runFinished, bool& cancel);

}  // namespace Oskent
