// SPDX-License-Identifier: MIT
#pragma once
// A launcher folder and a system folder in a temporary folder, with helpers for Options.ini, a fake
// INF installer that logs its arguments, a fake program that does the same, and a progress bar that
// records what the run does to it.
#include "launcher/ProgressIndicator.h"
#include "support/TempDir.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace suite::test {

// Records every change as "Max=3", "value=1", "Text=..." and keeps Max at least 1, as the bar does.
class RecordingBar : public Oskent::ProgressIndicator {
 public:
  int Max() const override { return max_; }
  void setMax(int max) override;
  void setValue(int value) override { changes << QStringLiteral("value=%1").arg(value); }
  void setText(const QString& text) override { changes << QStringLiteral("Text=") + text; }

  QStringList changes;

 private:
  int max_ = 100;
};

// The Starter texts the tests use: every text with a "%1" shows it, so fills are visible.
QMap<QString, QString> starterTexts();

class LauncherFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString launcherFolder() const { return dir_.path() + QStringLiteral("/launcher"); }
  QString systemFolder() const { return dir_.path() + QStringLiteral("/system"); }

  // Writes Options.ini in code page 936: the [Starter] texts, then `more` as it stands.
  void writeOptions(const QString& more, const QMap<QString, QString>& starter = starterTexts());
  // Writes raw bytes as Options.ini.
  void writeOptionsBytes(const QByteArray& bytes);

  // A fake installer "RunDll32.exe" in the system folder. It appends one line "start" to
  // starts.log, runs `body` (shell commands), then appends each argument on a line of its own and
  // a line "--" to installer.log.
  void writeInstaller(const QByteArray& body = {});
  // The argument lists the installer was run with, in order.
  QList<QStringList> installerCalls() const;
  int installerStarts() const;

  // A fake program at `relative` in the launcher folder that writes its arguments to program.log.
  void writeProgram(const QString& relative);
  // Waits up to a few seconds for the program to write its log; the arguments, or nothing.
  std::optional<QStringList> programArguments(int patienceMs = 5000) const;

  // An empty file at `relative` in the launcher or system folder.
  void touchLauncherFile(const QString& relative);
  void touchSystemFile(const QString& relative);

  // Windows-style full path of a file in the launcher folder, as the run builds it.
  QString launcherPath(const QString& relative) const;

  TempDir dir_;
};

}  // namespace suite::test
