// SPDX-License-Identifier: MIT
#include "ProgressBarKind.h"

#include "ctlProgressBar.h"

#include "platform/forms/StoredForm.h"

namespace progressbar {

// Registers a factory under the name "ctlProgressBar". Each call creates a new bar with the given
// parent and returns it owned by a unique_ptr.
void registerProgressBarKind() {
  platform::registerUserControlKind(QStringLiteral("ctlProgressBar"),
                                    [](QWidget* parent) { return std::make_unique<ctlProgressBar>(parent); });
}

}  // namespace progressbar
