// Tavrel, the dictionary.
#include "dictionary/mdlMain.h"
#include "platform/Program.h"

int main(int argc, char** argv) {
  return platform::runProgram(argc, argv, {QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_COMPANY)},
                              Tavrel::Main);
}
