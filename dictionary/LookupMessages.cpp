// SPDX-License-Identifier: MIT
#include "dictionary/LookupMessages.h"

#include "dictionary/mdlChecksum.h"
#include "dictionary/resStrings.h"
#include "platform/CodePage.h"

namespace Tavrel {
namespace {

// Every message box has only an OK button, with the icon added to the button flags; both its text
// and its title are looked up in the string table by number.
void showMessage(int textId, int titleId, int icon) {
  platform::MsgBox(LoadResString(textId), platform::vbOKOnly + icon, LoadResString(titleId));
}

}  // namespace

void showWarning(int textId) { showMessage(textId, kTitleWarning, platform::vbExclamation); }

void showInformation(int textId) { showMessage(textId, kTitleInformation, platform::vbInformation); }

// Converts to the code page and back: a character the code page lacks does not survive the round
// trip, so the result no longer equals the input.
bool inCodePage(const QString& text) { return platform::fromAnsi(platform::toAnsi(text)) == text; }

void showDataFilesDamaged() { showMessage(kDataFilesDamaged, kTitleError, platform::vbCritical); }

bool readyToLookUp(bool inputUsable, int noInputTextId) {
  // The data files are checked before the input, so damaged files are reported even when the box
  // is empty.
  if (!mdlChecksum::CheckDataFiles()) {
    showDataFilesDamaged();
    return false;
  }
  if (!inputUsable) {
    showWarning(noInputTextId);
    return false;
  }
  return true;
}

// The destructor restores caption and state, so every return after construction gives the button
// back.
SearchingButton::SearchingButton(platform::CaptionedButton& button, int idleCaptionId)
    : button_(button), idleCaptionId_(idleCaptionId) {
  button_.setCaption(LoadResString(kSearching));
  button_.setEnabled(false);
}

SearchingButton::~SearchingButton() {
  button_.setCaption(LoadResString(idleCaptionId_));
  button_.setEnabled(true);
}

}  // namespace Tavrel
