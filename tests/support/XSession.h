// SPDX-License-Identifier: MIT
#pragma once
// What the end-to-end tests need of a screen: a private Xvfb server (when Xvfb and xdotool are
// installed), X clients run on it, programs started as processes, and patient waiting.
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace suite::test {

constexpr int kPatienceMs = 20000;

// Waits until `ready` holds or `patienceMs` runs out; returns whether it held.
bool waitFor(const std::function<bool()>& ready, int patienceMs = kPatienceMs);

class VirtualScreen {
 public:
  explicit VirtualScreen(QSize size = QSize(1024, 768));
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  bool available() const { return !display_.isEmpty(); }
  QString display() const { return display_; }

  // Runs an X client on this screen and returns what it printed.
  QString run(const QString& program, const QStringList& args) const;
  // xdotool on this screen.
  QString xdotool(const QStringList& args) const { return run(QStringLiteral("xdotool"), args); }
  // The id of the visible window whose title matches `pattern` (a regular expression), or empty.
  QString findWindow(const QString& pattern) const;
  // Asks a window to close as its close box does (WM_DELETE_WINDOW); false when it cannot be sent.
  bool requestClose(const QString& windowId) const;

 private:
  QProcess server_;
  QString display_;
};

class Program {
 public:
  Program(const QString& exe, const QProcessEnvironment& env, const QStringList& args = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  QProcess& process() { return process_; }

 private:
  QProcess process_;
};

}  // namespace suite::test
