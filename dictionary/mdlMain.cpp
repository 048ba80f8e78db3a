// SPDX-License-Identifier: MIT
#include "dictionary/mdlMain.h"

#include "common/PreviousInstance.h"
#include "dictionary/CommandLookup.h"
#include "dictionary/frmMain.h"
#include "dictionary/mdlChecksum.h"
#include "dictionary/resStrings.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Console.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace Tavrel {
namespace {

std::unique_ptr<frmMain>& mainWindow() {
  static std::unique_ptr<frmMain> window;
  return window;
}

// Look-ups that later starts hand on run in this window, as it came to the front for them.
void runHandedOnRequest(const QString& message) {
  if (frmMain* window = MainWindow()) runLookupRequest(*window, requestFromMessage(message));
}

}  // namespace

void Main() {
  const LookupRequest request = lookupRequestFrom(platform::programArguments());
  mdlCommon::EndIfAnotherInstanceRuns(messageFor(request));

  if (!mdlChecksum::CheckDataFiles()) {
    platform::MsgBox(LoadResString(149), platform::vbCritical, LoadResString(148));
    platform::EndProgram();
  }

  mainWindow() = frmMain::ShowHomePageFirst();
  // The window goes while the application still runs, not with the program's static objects.
  qAddPostRoutine([] { mainWindow().reset(); });
  platform::app::setMessageReceiver(runHandedOnRequest);
  // The window's own look-up runs once it is shown, from the event loop, as a click would.
  if (request.kind != LookupRequest::Kind::None)
    QTimer::singleShot(0, qApp, [request] { runHandedOnRequest(messageFor(request)); });
}

bool HandedOnToRunningInstance(int argc, char** argv, const QString& title) {
  const QStringList arguments = platform::programArguments(argc, argv);
  // Options of the window system (-platform NAME) would be taken for words here: such a start
  // hands its look-up on from Main, once Qt has taken them.
  if (!holdsOnlyLookupOptions(arguments)) return false;
  const LookupRequest request = lookupRequestFrom(arguments);
  return request.kind != LookupRequest::Kind::None &&
         platform::app::handOnToRunningInstance(title, messageFor(request));
}

frmMain* MainWindow() { return mainWindow().get(); }

}  // namespace Tavrel
