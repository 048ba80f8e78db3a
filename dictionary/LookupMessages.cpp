#include "dictionary/LookupMessages.h"

#include "dictionary/mdlChecksum.h"
#include "dictionary/resStrings.h"

namespace Tavrel {

void showMessage(int textId, int titleId, int icon) {
  platform::MsgBox(LoadResString(textId), platform::vbOKOnly + icon, LoadResString(titleId));
}

void showDataFilesDamaged() { showMessage(kDataFilesDamaged, kTitleError, platform::vbCritical); }

bool readyToLookUp(bool inputUsable, int noInputTextId) {
  if (!mdlChecksum::CheckDataFiles()) {
    showDataFilesDamaged();
    return false;
  }
  if (!inputUsable) {
    showMessage(noInputTextId, kTitleWarning, platform::vbExclamation);
    return false;
  }
  return true;
}

}  // namespace Tavrel
