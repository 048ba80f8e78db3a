// Oskent, the launcher: installs the missing components, then starts the dictionary.
#include "launcher/frmMain.h"
#include "launcher/mdlMain.h"
#include "platform/Program.h"

namespace {

void startup() { Oskent::Main(Oskent::loadMainWindow); }

}  // namespace

int main(int argc, char** argv) {
  return platform::runProgram(argc, argv, {QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_COMPANY)}, startup);
}
