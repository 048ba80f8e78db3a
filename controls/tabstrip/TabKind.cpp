// SPDX-License-Identifier: MIT
#include "TabKind.h"

#include "ctlAeroTab.h"

#include "platform/forms/StoredForm.h"

namespace tabstrip {

void registerTabStripKind() {
  // Each request for the kind "ctlAeroTab" builds a new strip with the given parent.
  platform::registerUserControlKind(QStringLiteral("ctlAeroTab"),
                                    [](QWidget* parent) { return std::make_unique<ctlAeroTab>(parent); });
}

}  // namespace tabstrip
