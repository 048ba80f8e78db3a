// SPDX-License-Identifier: MIT
// Oskent, the launcher: installs the missing components, then starts the dictionary.
#include "common/CommandLine.h"
#include "launcher/frmMain.h"
#include "launcher/mdlMain.h"
#include "platform/Program.h"

namespace {

// Handed to answerStandardOptions; the title and version come from build-time macros.
const CommandLine::ProgramTexts kCommandLine{
    QStringLiteral("oskent"), QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_VERSION),
    QStringLiteral("[OPTION]... [ARGUMENT]..."),
    QStringLiteral("Installs the Tavrel dictionary's missing components for this user, then starts the\n"
                   "dictionary with the ARGUMENTs."),
    QString()};

// The whole launcher runs inside this callback: Main checks for another instance and the texts,
// then loadMainWindow performs the set-up run.
void startup() { Oskent::Main(Oskent::loadMainWindow); }

}  // namespace

int main(int argc, char** argv) {
  // A status means a standard option was answered; the launcher stops with it before any instance
  // check, text or window.
  if (const auto status = CommandLine::answerStandardOptions(argc, argv, kCommandLine)) return *status;
  return platform::runProgram(argc, argv, {QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_COMPANY), QStringLiteral("tavrel-suite-launcher")}, startup);
}
