// SPDX-License-Identifier: MIT
#include "ScriptedMessageBoxes.h"

namespace platform::testing {

ScriptedMessageBoxes::ScriptedMessageBoxes() { setMessageBoxService(this); }
// Destruction sets the service to none rather than restoring any service installed before.
ScriptedMessageBoxes::~ScriptedMessageBoxes() { setMessageBoxService(nullptr); }

int ScriptedMessageBoxes::show(const MessageBoxRequest& request) {
  shown_.append(request);
  if (whileOpen_) whileOpen_(request);
  // Scripted answers are used in order, each only once.
  if (!script_.isEmpty()) return script_.takeFirst();
  const QList<MsgBoxResult> buttons = buttonsOf(request.style);
  // The default button index is clamped into the style's buttons. Example: three buttons and a
  // default of 5 gives index 2.
  return buttons[qBound(0, request.defaultButton(), int(buttons.size()) - 1)];
}

}  // namespace platform::testing
