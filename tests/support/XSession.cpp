// SPDX-License-Identifier: MIT
#include "XSession.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace suite::test {

bool waitFor(const std::function<bool()>& ready, int patienceMs) {
  // Timed by the clock, not by counting pauses: checking may take a while itself.
  const QDeadlineTimer deadline(patienceMs);
  while (!deadline.hasExpired()) {
    if (ready()) return true;
    QThread::msleep(50);
  }
  return ready();
}

VirtualScreen::VirtualScreen(QSize size) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) return;
  // -noreset: by default the server resets whenever its last client leaves, and drops a client
  // that is connecting at that moment, as the dictionary is while the launcher that started it ends.
  const QString geometry = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
  server_.start(xvfb, {"-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp", "-noreset"});
  if (server_.waitForReadyRead(kPatienceMs)) display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
}

VirtualScreen::~VirtualScreen() {
  server_.kill();
  server_.waitForFinished();
}

QString VirtualScreen::run(const QString& program, const QStringList& args) const {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  p.setProcessEnvironment(env);
  p.start(program, args);
  p.waitForFinished(kPatienceMs);
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString VirtualScreen::findWindow(const QString& pattern) const {
  return xdotool({"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
}

bool VirtualScreen::requestClose(const QString& windowId) const {
  bool ok = false;
  const xcb_window_t window = windowId.toUInt(&ok);
  if (!ok) return false;
  xcb_connection_t* connection = xcb_connect(display_.toLatin1().constData(), nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return false;
  }
  const auto atom = [connection](const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
  };
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom("WM_PROTOCOLS");
  event.data.data32[0] = atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
  xcb_disconnect(connection);
  return true;
}

Program::Program(const QString& exe, const QProcessEnvironment& env, const QStringList& args) {
  // Its output goes straight to the test's own, where the test log shows it: a pipe could fill up
  // unread, and the programs it starts inherit it and would write into a broken pipe once the test
  // lets this one go.
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
  process_.setProcessEnvironment(env);
  process_.start(exe, args);
  process_.waitForStarted();
}

Program::~Program() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished();
  }
}

}  // namespace suite::test
