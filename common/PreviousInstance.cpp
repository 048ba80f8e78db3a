// SPDX-License-Identifier: MIT
#include "common/PreviousInstance.h"

#include "platform/App.h"
#include "platform/Events.h"

namespace mdlCommon {

void EndIfAnotherInstanceRuns(const QString& message) {
  if (!platform::app::prevInstance()) return;
  // Retitle this instance first, so that activating by the kept title finds the running
  // instance's window and never one of this instance.
  const QString keptTitle = platform::app::title();
  platform::app::setTitle(platform::app::companyName() + QStringLiteral(" : ") +
                          platform::app::exeName());
  platform::app::activate(keptTitle, message);
  platform::EndProgram();
}

}  // namespace mdlCommon
