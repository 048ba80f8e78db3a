// SPDX-License-Identifier: MIT
// Tavrel, the dictionary.
#include "common/CommandLine.h"
#include "dictionary/mdlMain.h"
#include "platform/Program.h"

namespace {

// These are the texts that answerStandardOptions prints for the standard options: the program's
// name, title, version, usage line, description, and the two lines for the dictionary's own
// options.
const CommandLine::ProgramTexts kCommandLine{
    QStringLiteral("tavrel"), QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_VERSION),
    QStringLiteral("[OPTION]... [TEXT]..."),
    QStringLiteral("The Chinese dictionary of the Tavrel suite: characters, words and idioms, English to\n"
                   "Chinese and Chinese to English. With TEXT, looks it up: Chinese on the Chinese-to-English\n"
                   "page, English on the English page. A dictionary that already runs shows the look-up."),
    QStringLiteral("      --lookup TEXT  look TEXT up (also when it begins with \"-\")\n"
                   "      --selection    look up the text selected in any program (else the clipboard)\n")};

}  // namespace

int main(int argc, char** argv) {
  // A status comes back only when a standard option was answered; the program then ends with it
  // before any window system starts.
  if (const auto status = CommandLine::answerStandardOptions(argc, argv, kCommandLine)) return *status;
  if (Tavrel::HandedOnToRunningInstance(argc, argv, QStringLiteral(SUITE_APP_TITLE))) return 0;
  // Reached only when no running dictionary took the look-up. Tavrel::Main runs inside runProgram
  // under the suite's title, company and this identifier.
  return platform::runProgram(argc, argv, {QStringLiteral(SUITE_APP_TITLE), QStringLiteral(SUITE_COMPANY), QStringLiteral("tavrel-suite-dictionary")},
                              Tavrel::Main);
}
