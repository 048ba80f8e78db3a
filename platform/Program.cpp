// SPDX-License-Identifier: MIT
#include "Program.h"

#include "App.h"
#include "drawing/FontResolver.h"

#include <QApplication>
#include <QGuiApplication>

namespace platform {

int runProgram(int argc, char** argv, const ProgramIdentity& identity, void (*startup)()) {
  QApplication application(argc, argv);
  // The windows' class (WM_CLASS) is the program's title, whatever name started it ("tavrel" from
  // bin/ included), so that menu entries can name it as StartupWMClass.
  QApplication::setApplicationName(identity.title);
  if (!identity.desktopFileName.isEmpty()) QGuiApplication::setDesktopFileName(identity.desktopFileName);
  QApplication::setFont(toQFont(systemInterfaceFont()));
  app::setIdentity(identity.title, identity.companyName);
  startup();
  return application.exec();
}

}  // namespace platform
