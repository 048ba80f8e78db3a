// SPDX-License-Identifier: MIT
#include "ScreenWindow.h"

#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

namespace suite::test {

bool ScreenWindow::appear() {
  if (!waitFor([&] { return !(id_ = screen_.findWindow(pattern(title_))).isEmpty(); })) return false;
  const QString shell = screen_.xdotool({"getwindowgeometry", "--shell", id_});
  for (const QString& line : shell.split('\n')) {
    if (line.startsWith("X=")) origin_.setX(line.mid(2).toInt());
    if (line.startsWith("Y=")) origin_.setY(line.mid(2).toInt());
  }
  return true;
}

qint64 ScreenWindow::processId() const { return screen_.xdotool({"getwindowpid", id_}).toLongLong(); }

void ScreenWindow::click(QPoint client, int button) const {
  const QPoint at = origin_ + client * scale_;
  screen_.xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
                   QString::number(button)});
}

void ScreenWindow::drag(const QList<QPoint>& client) const {
  if (client.isEmpty()) return;
  QStringList steps;
  const auto moveTo = [&](QPoint point) {
    const QPoint at = origin_ + point * scale_;
    steps << "mousemove" << "--sync" << QString::number(at.x()) << QString::number(at.y());
  };
  moveTo(client.front());
  steps << "mousedown" << "1";
  for (qsizetype i = 1; i < client.size(); ++i) moveTo(client[i]);
  steps << "mouseup" << "1";
  screen_.xdotool(steps);
}

void ScreenWindow::wheel(QPoint client, int notches) const {
  // Without --sync: a pointer already at the point would never report a move to wait for.
  const QPoint at = origin_ + client * scale_;
  screen_.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat",
                   QString::number(std::abs(notches)), "--delay", "40", notches > 0 ? "4" : "5"});
}

void ScreenWindow::key(const QString& keys) const {
  screen_.xdotool(QStringList{"key", "--delay", "80"} + keys.split(' '));
}

void ScreenWindow::typeInto(QPoint box, const QString& text) const {
  click(box);
  screen_.xdotool({"type", "--delay", "80", text});
}

void ScreenWindow::answerBox(const QString& title, const QString& answer) const {
  QString box;
  ASSERT_TRUE(waitFor([&] { return !(box = screen_.findWindow(pattern(title))).isEmpty(); }))
      << "no box titled " << title.toStdString() << "; windows: " << visibleWindows().toStdString();
  screen_.xdotool({"windowfocus", "--sync", box});
  screen_.xdotool({"key", answer});
  ASSERT_TRUE(waitFor([&] { return screen_.findWindow(pattern(title)).isEmpty(); }));
  // No window manager hands the keyboard back to the window, so the test does.
  if (visible()) screen_.xdotool({"windowfocus", "--sync", id_});
}

void ScreenWindow::askToClose(const QString& questionTitle) const {
  // A request that comes while the window is still finishing the previous one is dropped, as a
  // second click on a close box would be; so it is sent again until the question shows.
  ASSERT_TRUE(waitFor([&] {
    return screen_.requestClose(id_) &&
           waitFor([&] { return !screen_.findWindow(pattern(questionTitle)).isEmpty(); }, 1000);
  })) << "the window " << title_.toStdString() << " never asked";
}

QImage ScreenWindow::grab() const {
  const QTemporaryDir dir;
  const QString file = dir.filePath("window.png");
  screen_.run(QStringLiteral("import"), {"-window", id_, file});
  return QImage(file);
}

QString ScreenWindow::visibleWindows() const {
  QStringList names;
  for (const QString& id : screen_.xdotool({"search", "--onlyvisible", "--name", "."}).split('\n'))
    names << screen_.xdotool({"getwindowname", id});
  return names.join(", ");
}

}  // namespace suite::test
