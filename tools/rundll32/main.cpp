// SPDX-License-Identifier: MIT
// The suite's INF installer, installed as "RunDll32.exe" in the system folder. It understands one
// command line, the one the launcher uses:
//   RunDll32.exe SetupAPI,InstallHinfSection <section> <mode> <INF path>
// The section, mode and path may also come as one argument, as they do on a single command line;
// the path may hold blanks and may use "\" as separator. The system folder (directory id 11) is
// the folder this program was started from: through a symbolic link (each user's system folder of
// an installed suite links to the one installer), the link's folder, not the installer's.
// Exit codes: 0 installed, 1 a bad INF file or a failed copy, 2 a command line it does not know.
#include "InfInstall.h"

#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

namespace {

constexpr int kExitBadInf = 1;
constexpr int kExitUsage = 2;

bool isInstallHinfSection(const QString& entry) {
  static const QRegularExpression pattern(QStringLiteral(R"(^setupapi(\.dll)?,\s*InstallHinfSection$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  return pattern.match(entry).hasMatch();
}

// The folder of the path this program was started by, symbolic links left as they are. A bare
// name was found on the search path, where only the program's own folder can be told.
QString startFolder(const char* argv0) {
  const QString invoked = argv0 ? platform::pathFromBytes(argv0) : QString();
  if (!invoked.contains(u'/')) return QCoreApplication::applicationDirPath();
  return QDir::cleanPath(QDir::current().absoluteFilePath(invoked) + QStringLiteral("/.."));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = app.arguments();

  // "<section> <mode> <path>": the path is all that follows the mode, blanks and line feeds
  // (a folder may be named with one) included.
  static const QRegularExpression line(QStringLiteral(R"(^\s*(\S+)\s+(\d+)\s+(.*\S)\s*$)"),
                                       QRegularExpression::DotMatchesEverythingOption);
  const auto parts = args.size() > 2 && isInstallHinfSection(args[1])
                         ? line.match(args.mid(2).join(u' '))
                         : QRegularExpressionMatch();
  if (!parts.hasMatch()) {
    err << "usage: RunDll32.exe SetupAPI,InstallHinfSection <section> <mode> <INF file>\n";
    return kExitUsage;
  }

  const QString infPath = parts.captured(3).replace(u'\\', u'/');
  const inf::InstallReport report =
      inf::installSection(infPath, parts.captured(1), {startFolder(argv[0]), platform::userDataHome()});
  for (const QString& warning : report.warnings) err << "RunDll32: warning: " << infPath << ": " << warning << '\n';
  if (!report.ok()) {
    err << "RunDll32: " << infPath << ": " << report.error << '\n';
    return kExitBadInf;
  }
  return 0;
}
