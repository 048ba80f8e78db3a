// SPDX-License-Identifier: MIT
#pragma once
// One top-level window of a program on a VirtualScreen, used as a person uses it: clicks at points
// of its client area, keys, typing, message boxes answered by their titles, and its close box.
#include "support/XSession.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace suite::test {

class ScreenWindow {
 public:
  // The window titled exactly `title` (plain text, no regular-expression characters).
  ScreenWindow(const VirtualScreen& screen, const QString& title) : screen_(screen), title_(title) {}

  // Points of the client area are in the program's logical pixels; `scale` is the device pixels
  // per logical pixel it runs at (QT_SCALE_FACTOR), 1 unless set.
  void setScale(int scale) { scale_ = scale; }

  // Waits until the window is on the screen and takes its id and place; false when it never came.
  bool appear();
  // Whether a window with the title is on the screen now.
  bool visible() const { return !screen_.findWindow(pattern(title_)).isEmpty(); }
  QString id() const { return id_; }
  // The process that owns the window, as the window itself reports it; 0 when unknown.
  qint64 processId() const;

  void click(QPoint client, int button = 1) const;
  // Presses the left button at the first point, moves through the others and lets go at the last,
  // as a hand writing a stroke does.
  void drag(const QList<QPoint>& client) const;
  // Turns the wheel over `client`, `notches` times away from the user (negative: toward).
  void wheel(QPoint client, int notches) const;
  // Keys pressed one after another, named as xdotool names them and separated by blanks.
  void key(const QString& keys) const;
  void typeInto(QPoint box, const QString& text) const;
  // Waits for the message box titled `title`, answers it with `answer` and waits for it to go.
  void answerBox(const QString& title, const QString& answer = QStringLiteral("Return")) const;
  // Asks the window to close until the question titled `questionTitle` shows.
  void askToClose(const QString& questionTitle) const;
  // The window's contents as they are on the screen, in device pixels; null when the screen
  // cannot be read.
  QImage grab() const;

 private:
  static QString pattern(const QString& title) { return u'^' + title + u'$'; }
  QString visibleWindows() const;

  const VirtualScreen& screen_;
  QString title_;
  QString id_;
  QPoint origin_;
  int scale_ = 1;
};

}  // namespace suite::test
