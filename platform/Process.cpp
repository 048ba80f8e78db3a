// SPDX-License-Identifier: MIT
#include "Process.h"

#include "Events.h"
#include "FileSystem.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

namespace platform {
namespace {

std::optional<QStringList>& argumentsOverride() {
  static std::optional<QStringList> arguments;
  return arguments;
}

}  // namespace

QStringList programArguments() {
  if (argumentsOverride()) return *argumentsOverride();
  return QCoreApplication::arguments().mid(1);
}

void setProgramArguments(const QStringList& arguments) { argumentsOverride() = arguments; }

qint64 startProgram(const QString& program, const QStringList& arguments) {
  qint64 pid = 0;
  if (!QProcess::startDetached(nativePath(program), arguments, QString(), &pid)) return 0;
  return pid;
}

std::optional<int> runProgramAndWait(const QString& program, const QStringList& arguments) {
  QProcess process;
  // No pipes: the child writes straight to our streams, so it never blocks on a full pipe nor
  // dies of a broken one when this program ends first.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.setProgram(nativePath(program));
  process.setArguments(arguments);
  process.start();
  if (!process.waitForStarted(-1)) return std::nullopt;

  // Sleeps in an event loop that wakes for window events and for the child's end.
  QEventLoop waiting;
  QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
  DoEvents();
  if (process.state() != QProcess::NotRunning) waiting.exec();

  if (process.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return process.exitCode();
}

}  // namespace platform
