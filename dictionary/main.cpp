// SPDX-License-Identifier: MIT
// Tavrel, the dictionary.
#include "common/CommandLine.h"
#include "dictionary/mdlMain.h"
#include "platform/Program.h"

namespace {

const CommandLine::ProgramTexts kCommandLine{
    QStringLiteral("tavrel"), QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_VERSION),
    QStringLiteral("[OPTION]..."),
    QStringLiteral("The Chinese dictionary of the Tavrel suite: characters, words and idioms, English to\n"
                   "Chinese and Chinese to English.")};

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = CommandLine::answerStandardOptions(argc, argv, kCommandLine)) return *status;
  return platform::runProgram(argc, argv, {QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_COMPANY)},
                              Tavrel::Main);
}
