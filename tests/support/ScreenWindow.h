#pragma once
// One top-level window of a program on a VirtualScreen, used as a person uses it: clicks at points
// of its client area, keys, typing, message boxes answered by their titles, and its close box.
#include "support/XSession.h"

#include <QPoint>
#include <QString>

namespace suite::test {

class ScreenWindow {
 public:
  // The window titled exactly `title` (plain text, no regular-expression characters).
  ScreenWindow(const VirtualScreen& screen, const QString& title) : screen_(screen), title_(title) {}

  // Waits until the window is on the screen and takes its id and place; false when it never came.
  bool appear();
  // Whether a window with the title is on the screen now.
  bool visible() const { return !screen_.findWindow(pattern(title_)).isEmpty(); }
  QString id() const { return id_; }
  // The process that owns the window, as the window itself reports it; 0 when unknown.
  qint64 processId() const;

  void click(QPoint client, int button = 1) const;
  // Keys pressed one after another, named as xdotool names them and separated by blanks.
  void key(const QString& keys) const;
  void typeInto(QPoint box, const QString& text) const;
  // Waits for the message box titled `title`, answers it with `answer` and waits for it to go.
  void answerBox(const QString& title, const QString& answer = QStringLiteral("Return")) const;
  // Asks the window to close until the question titled `questionTitle` shows.
  void askToClose(const QString& questionTitle) const;

 private:
  static QString pattern(const QString& title) { return u'^' + title + u'$'; }
  QString visibleWindows() const;

  const VirtualScreen& screen_;
  QString title_;
  QString id_;
  QPoint origin_;
};

}  // namespace suite::test
