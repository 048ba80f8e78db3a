// SPDX-License-Identifier: MIT
#include "dictionary/mdlMain.h"

#include "common/PreviousInstance.h"
#include "dictionary/frmMain.h"
#include "dictionary/mdlChecksum.h"
#include "dictionary/resStrings.h"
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
  mdlCommon::EndIfAnotherInstanceRuns();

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
