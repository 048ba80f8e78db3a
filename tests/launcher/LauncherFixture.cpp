// SPDX-License-Identifier: MIT
#include "LauncherFixture.h"

#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/Events.h"
#include "platform/Process.h"
#include "platform/SystemFolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace suite::test {
namespace {

// Reads a UTF-8 log as lines. A missing file gives an empty list, and the empty piece after a
// final newline is dropped, so "a\nb\n" gives a and b.
QStringList logLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void makeExecutable(const QString& path) {
  // Gives the owner read, write and execute only, which is enough for the shell scripts to run.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

void RecordingBar::setMax(int max) {
  // Values below 1 are stored as 1 and recorded that way, so setMax(0) records Max=1.
  max_ = max < 1 ? 1 : max;
  changes << QStringLiteral("Max=%1").arg(max_);
}

QMap<QString, QString> starterTexts() {
  return {
      {"Loading", "Loading"},
      {"Waiting", "Waiting"},
      {"Cancel", "Cancel"},
      {"DialogError", "Error"},
      {"ClassNotExist", "No installer at %1"},
      {"ClassNotIgnore", "Cannot go on without it"},
      {"ClassFileNotFound", "No INF file %1"},
      {"Setup", "Installing %1"},
      {"Execute", "Starting %1"},
      {"ExitMessage", "Quit?"},
      {"Alert", "Alert"},
  };
}

// Before every test, points the platform layer at this test's launcher and system folders and
// clears the program arguments.
void LauncherFixture::SetUp() {
  dir_.mkdir(QStringLiteral("launcher"));
  dir_.mkdir(QStringLiteral("system"));
  platform::app::setPath(launcherFolder());
  platform::setSystemFolder(systemFolder());
  platform::setProgramArguments({});
}

void LauncherFixture::TearDown() {
  // Resets the system folder and removes any yield or end hook a test installed, so none of them
  // reaches the next test.
  platform::setSystemFolder({});
  platform::setYieldHook({});
  platform::setEndHook({});
}

void LauncherFixture::writeOptions(const QString& more, const QMap<QString, QString>& starter) {
  QString text = QStringLiteral("[Starter]\r\n");
  // QMap iterates in key order, so the [Starter] lines come out sorted by key, each ending in CR
  // LF.
  for (auto it = starter.begin(); it != starter.end(); ++it) text += it.key() + u'=' + it.value() + QStringLiteral("\r\n");
  // The whole text, including "more", is converted by platform::toAnsi.
  writeOptionsBytes(platform::toAnsi(text + more));
}

void LauncherFixture::writeOptionsBytes(const QByteArray& bytes) {
  dir_.write(QStringLiteral("launcher/Options.ini"), bytes);
}

void LauncherFixture::writeInstaller(const QByteArray& body) {
  // The script finds its own folder from $0, so both logs land in the system folder. "body" runs
  // between the start line and the argument lines.
  const QString path = dir_.write(QStringLiteral("system/RunDll32.exe"),
                                  "#!/bin/sh\n"
                                  "here=$(dirname \"$0\")\n"
                                  "echo start >> \"$here/starts.log\"\n" +
                                      body +
                                      "\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$here/installer.log\"\n"
                                      "echo -- >> \"$here/installer.log\"\n");
  makeExecutable(path);
}

QList<QStringList> LauncherFixture::installerCalls() const {
  QList<QStringList> calls;
  QStringList current;
  for (const QString& line : logLines(systemFolder() + QStringLiteral("/installer.log"))) {
    // Each "--" line closes one call; lines after the last "--" belong to a call still running and
    // are left out. For example, a, b, --, c, -- gives [a, b] and [c].
    if (line == u"--") {
      calls << current;
      current.clear();
    } else {
      current << line;
    }
  }
  return calls;
}

int LauncherFixture::installerStarts() const {
  // Counts the "start" lines, which are written before "body" runs, so a call that is still
  // running counts too.
  return int(logLines(systemFolder() + QStringLiteral("/starts.log")).size());
}

void LauncherFixture::writeProgram(const QString& relative) {
  const QString log = dir_.file(QStringLiteral("program.log"));
  // The script writes to program.log with its process id appended, then renames the file to
  // program.log, so the log only appears once it is complete.
  const QString path = dir_.write(QStringLiteral("launcher/") + relative,
                                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                      log.toUtf8() + "'.$$\nmv '" + log.toUtf8() + "'.$$ '" + log.toUtf8() + "'\n");
  makeExecutable(path);
}

std::optional<QStringList> LauncherFixture::programArguments(int patienceMs) const {
  const QString log = dir_.file(QStringLiteral("program.log"));
  QDeadlineTimer deadline(patienceMs);
  // Polls every 10 ms until program.log exists or the deadline passes; on timeout it returns
  // nothing.
  while (!QFile::exists(log)) {
    if (deadline.hasExpired()) return std::nullopt;
    QThread::msleep(10);
  }
  return logLines(log);
}

void LauncherFixture::touchLauncherFile(const QString& relative) { dir_.write(QStringLiteral("launcher/") + relative, {}); }
void LauncherFixture::touchSystemFile(const QString& relative) { dir_.write(QStringLiteral("system/") + relative, {}); }

// Joins with a backslash, as the run does, and leaves the launcher folder's own forward slashes as
// they are.
QString LauncherFixture::launcherPath(const QString& relative) const { return launcherFolder() + u'\\' + relative; }

}  // namespace suite::test
