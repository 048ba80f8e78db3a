// SPDX-License-Identifier: MIT
#include "common/CommandLine.h"

#include "platform/Console.h"

namespace CommandLine {

// Walks the arguments once, in order. The first "--" turns off option matching for everything
// after it, but "--" itself is kept in arguments because its request stays Run. So "a -- -h" keeps
// all three arguments and asks to run.
Parsed parse(const QStringList& arguments) {
  Parsed parsed;
  bool optionsEnded = false;
  for (const QString& argument : arguments) {
    if (!optionsEnded && argument == QLatin1String("--")) optionsEnded = true;
    Request request = Request::Run;
    if (!optionsEnded) {
      if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) request = Request::ShowHelp;
      if (argument == QLatin1String("--version")) request = Request::ShowVersion;
    }
    if (request == Request::Run) {
      parsed.arguments.append(argument);
    } else if (parsed.request == Request::Run) {
      parsed.request = request;
    }
  }
  return parsed;
}

QString versionText(const ProgramTexts& program) {
  return QStringLiteral(
             "%1 %2 (Tavrel Suite)\n"
             "Licence of the program: MIT. The lexicon data have licences of their own,\n"
             "listed in Data/LICENSE-DATA.txt beside the program.\n")
      .arg(program.name, program.version);
}

QString helpText(const ProgramTexts& program) {
  return QStringLiteral(
             "Usage: %1 %2\n"
             "%3\n"
             "\n"
             "%4"
             "  -h, --help         show this help and exit\n"
             "      --version      show the version and exit\n"
             "\n"
             "Qt's own options (such as -platform or -style) are taken as well. See %1(1).\n")
      .arg(program.command, program.synopsis, program.description, program.options);
}

std::optional<int> answerStandardOptions(int argc, char** argv, const ProgramTexts& program) {
  // Only the request is used here. Help and version print to standard output and end with status
  // 0, while Run gives no value, so the caller goes on to start.
  switch (parse(platform::programArguments(argc, argv)).request) {
    case Request::ShowHelp:
      platform::writeStandardOutput(helpText(program));
      return 0;
    case Request::ShowVersion:
      platform::writeStandardOutput(versionText(program));
      return 0;
    case Request::Run:
      break;
  }
  return std::nullopt;
}

}  // namespace CommandLine
