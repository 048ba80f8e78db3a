// SPDX-License-Identifier: MIT
#include "ButtonKind.h"

#include "ctlAButton.h"

#include "platform/forms/StoredForm.h"

namespace button {

// Each time a stored form asks for this kind, the factory builds a new ctlAButton under the given
// parent.
void registerButtonKind() {
  platform::registerUserControlKind(QStringLiteral("ctlAButton"),
                                    [](QWidget* parent) { return std::make_unique<ctlAButton>(parent); });
}

}  // namespace button
