#include "dictionary/mdlMain.h"

#include "dictionary/frmMain.h"
#include "dictionary/mdlChecksum.h"
#include "dictionary/resStrings.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>

#include <memory>

namespace Tavrel {
namespace {

std::unique_ptr<frmMain>& mainWindow() {
  static std::unique_ptr<frmMain> window;
  return window;
}

}  // namespace

void Main() {
  if (platform::app::prevInstance()) {
    // Retitle this instance first, so that activating by the kept title finds the running
    // instance's window and never one of this instance.
    const QString keptTitle = platform::app::title();
    platform::app::setTitle(platform::app::companyName() + QStringLiteral(" : ") +
                            platform::app::exeName());
    platform::app::activate(keptTitle);
    platform::EndProgram();
  }

  if (!mdlChecksum::CheckDataFiles()) {
    platform::MsgBox(LoadResString(149), platform::vbCritical, LoadResString(148));
    platform::EndProgram();
  }

  mainWindow() = std::make_unique<frmMain>();
  // The window goes while the application still runs, not with the program's static objects.
  qAddPostRoutine([] { mainWindow().reset(); });
  mainWindow()->Show();
}

frmMain* MainWindow() { return mainWindow().get(); }

}  // namespace Tavrel
