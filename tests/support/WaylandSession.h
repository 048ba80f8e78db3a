// SPDX-License-Identifier: MIT
#pragma once
// What the Wayland end-to-end tests need: a private headless sway (no screen, no input devices of
// its own, no Xwayland) in its own runtime folder, run as "nobody" when the tests run as root, so
// that the compositor never runs privileged; a virtual keyboard and pointer that stay for the
// whole session (tests/support/wayland/WaylandInput.cpp); and the compositor's view of its
// windows. Programs started for it get the compositor's socket by its full path in
// WAYLAND_DISPLAY, a private runtime folder of their own, and no DISPLAY.
#include "support/TempDir.h"

#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace suite::test {

class WaylandSession {
 public:
  static constexpr int kWidth = 1024, kHeight = 768;

  // Starts the compositor and the input devices; `inputHelper` is WaylandInput's executable.
  explicit WaylandSession(const QString& inputHelper);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  // Empty when the session runs; else why it could not start.
  QString unavailableReason() const { return reason_; }
  // The programs' XDG_RUNTIME_DIR, theirs alone (the compositor's is another).
  const TempDir& runtime() const { return programsRuntime_; }
  QProcessEnvironment environment() const;

  // A toplevel window as the compositor has it: its app id, title, whether it has the keyboard
  // focus, and its contents' place in the layout.
  struct Window {
    QString appId, title;
    bool focused = false;
    QRect contents;
  };
  // The toplevel titled `title`, once it is there (waiting for it).
  std::optional<Window> window(const QString& title) const;
  std::optional<Window> focusedWindow() const;

  // Input, each taken by the compositor before it returns; false when the devices failed.
  bool type(const QString& asciiText);
  bool key(const QString& keysymName);
  bool click(QPoint layoutPoint);

 private:
  QList<Window> windows() const;
  bool command(const QString& line);

  TempDir compositorRuntime_, programsRuntime_;
  QProcess compositor_, input_;
  QString socket_, ipcSocket_, reason_;
};

}  // namespace suite::test
