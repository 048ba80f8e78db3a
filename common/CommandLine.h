// SPDX-License-Identifier: MIT
#pragma once
// The options both programs answer themselves before their windows start, --help and --version.
// Every other argument is left, in order, to the window system (Qt's own options such as
// "-platform") and to the program: the dictionary ignores them, the launcher hands them on to the
// program it starts. "--" ends the options: what follows it is left as it stands.
#include <QString>
#include <QStringList>

#include <optional>

namespace CommandLine {

enum class Request { Run, ShowHelp, ShowVersion };

struct Parsed {
  Request request = Request::Run;  // the first of --help, -h or --version given, or Run
  QStringList arguments;           // every argument that is not one of those options
};

Parsed parse(const QStringList& arguments);

// What a program says about itself on the command line.
struct ProgramTexts {
  QString command;      // the installed command, "tavrel"
  QString name;         // the program's name, "Tavrel"
  QString version;      // the suite's version, "0.1.0"
  QString synopsis;     // the arguments after the command in the usage line, "[OPTION]..."
  QString description;  // one or two sentences on what the program does
  QString options;      // the program's own options, one help line each ("" for none)
};

QString versionText(const ProgramTexts& program);
QString helpText(const ProgramTexts& program);

// Prints the help or the version when the command line asks for one. Returns the exit status when
// the program ends here, nothing when it is to run.
std::optional<int> answerStandardOptions(int argc, char** argv, const ProgramTexts& program);

}  // namespace CommandLine
