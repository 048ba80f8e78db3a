#include "Program.h"

#include "App.h"
#include "drawing/FontResolver.h"

#include <QApplication>

namespace platform {

int runProgram(int argc, char** argv, const ProgramIdentity& identity, void (*startup)()) {
  QApplication application(argc, argv);
  QApplication::setFont(toQFont(systemInterfaceFont()));
  app::setIdentity(identity.title, identity.companyName);
  startup();
  return application.exec();
}

}  // namespace platform
