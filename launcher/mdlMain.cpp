#include "launcher/mdlMain.h"

#include "launcher/mdlVariables.h"
#include "platform/App.h"
#include "platform/Events.h"

namespace Oskent {

void Main(void (*loadWindow)()) {
  if (platform::app::prevInstance()) {
    // Retitle this instance first, so that activating by the kept title finds the running
    // instance's window and never one of this instance.
    const QString keptTitle = platform::app::title();
    platform::app::setTitle(platform::app::companyName() + QStringLiteral(" : ") + platform::app::exeName());
    platform::app::activate(keptTitle);
    platform::EndProgram();
  }
  if (!mdlVariables::LoadStarterTexts()) platform::EndProgram();
  loadWindow();
}

}  // namespace Oskent
