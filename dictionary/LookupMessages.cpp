#include "dictionary/LookupMessages.h"

#include "dictionary/resStrings.h"

namespace Tavrel {

void showMessage(int textId, int titleId, int icon) {
  platform::MsgBox(LoadResString(textId), platform::vbOKOnly + icon, LoadResString(titleId));
}

void showDataFilesDamaged() { showMessage(kDataFilesDamaged, kTitleError, platform::vbCritical); }

}  // namespace Tavrel
