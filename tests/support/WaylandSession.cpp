// SPDX-License-Identifier: MIT
#include "WaylandSession.h"

#include "ChildProcess.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/prctl.h>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace suite::test {
namespace {

// One output of the session's size; nothing of the desktop around the windows.
constexpr const char* kConfig =
    "output HEADLESS-1 resolution 1024x768 position 0 0\n"
    "xwayland disable\n"
    "default_border none\n"
    "default_floating_border none\n";

// Walks tiled and floating children depth-first; a node counts only with an app_id and a positive
// pid. Its contents are rect offset by window_rect and sized by it: rect (0,0) with window_rect
// (2,30) 800x600 gives QRect(2,30,800,600).
void collectWindows(const QJsonObject& node, QList<WaylandSession::Window>& found) {
  if (node.contains(QStringLiteral("app_id")) && node.value(QStringLiteral("pid")).toInt() > 0) {
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    const QJsonObject inner = node.value(QStringLiteral("window_rect")).toObject();
    found.append({node.value(QStringLiteral("app_id")).toString(), node.value(QStringLiteral("name")).toString(),
                  node.value(QStringLiteral("focused")).toBool(),
                  QRect(rect.value("x").toInt() + inner.value("x").toInt(), rect.value("y").toInt() + inner.value("y").toInt(),
                        inner.value("width").toInt(), inner.value("height").toInt())});
  }
  for (const char* children : {"nodes", "floating_nodes"})
    for (const QJsonValue& child : node.value(QLatin1String(children)).toArray()) collectWindows(child.toObject(), found);
}

}  // namespace

WaylandSession::WaylandSession(const QString& inputHelper) {
  const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
  if (sway.isEmpty()) {
    reason_ = QStringLiteral("sway is not installed");
    return;
  }
  // The compositor runs as "nobody" when the tests run as root: its folder must be its own.
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  // Only as root are the ids replaced by nobody's; if there is no nobody, asNobody is false and
  // sway keeps root's ids.
  const bool asNobody = uid == 0 && nobodyIds(uid, gid);
  ::chmod(QFile::encodeName(programsRuntime_.path()).constData(), 0700);
  const QByteArray folder = QFile::encodeName(compositorRuntime_.path());
  // The compositor's folder must belong to the user sway runs as and be 0700; if either step
  // fails, reason_ is set and nothing is started.
  if (::chown(folder.constData(), uid, gid) != 0 || ::chmod(folder.constData(), 0700) != 0) {
    reason_ = QStringLiteral("the runtime folder cannot be given to the compositor's user");
    return;
  }
  const QString config = compositorRuntime_.write(QStringLiteral("sway.conf"), kConfig);

  // Built from scratch with only PATH carried over, so none of the caller's display settings reach
  // sway; the WLR_ values choose the headless backend, no input devices and the pixman renderer.
  QProcessEnvironment env;
  env.insert("PATH", qEnvironmentVariable("PATH"));
  env.insert("XDG_RUNTIME_DIR", compositorRuntime_.path());
  env.insert("WLR_BACKENDS", "headless");
  env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
  env.insert("WLR_RENDERER", "pixman");
  compositor_.setProcessEnvironment(env);
  compositor_.setChildProcessModifier([asNobody] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (asNobody && !becomeNobody()) ::_exit(126);
  });
  compositor_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  compositor_.start(sway, {"-c", config});
  // Both the display socket and the IPC socket must exist; the pattern keeps only names of the
  // form wayland-N, so wayland-N.lock is not taken as the socket.
  const auto socketsThere = [&] {
    const QDir dir(compositorRuntime_.path());
    const QStringList displays = dir.entryList({"wayland-*"}, QDir::System).filter(QRegularExpression("^wayland-\\d+$"));
    const QStringList ipc = dir.entryList({"sway-ipc.*.sock"}, QDir::System);
    if (displays.isEmpty() || ipc.isEmpty()) return false;
    socket_ = dir.filePath(displays.first());
    ipcSocket_ = dir.filePath(ipc.first());
    return true;
  };
  // The wait also ends when sway exits, so a crash is not waited out; an empty socket_ then tells
  // that case from success.
  if (!waitFor([&] { return socketsThere() || compositor_.state() == QProcess::NotRunning; }) || socket_.isEmpty()) {
    reason_ = QStringLiteral("sway's headless backend did not start");
    return;
  }

  input_.setProcessEnvironment(environment());
  input_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The helper gets the session size and must answer with a line starting "ok" within kPatienceMs.
  input_.start(inputHelper, {QString::number(kWidth), QString::number(kHeight)});
  if (!input_.waitForReadyRead(kPatienceMs) || !input_.readLine().startsWith("ok"))
    reason_ = QStringLiteral("the virtual keyboard and pointer could not be made");
}

WaylandSession::~WaylandSession() {
  // The input helper is stopped first, while the compositor it talks to still runs.
  for (QProcess* process : {&input_, &compositor_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->kill();
    process->waitForFinished();
  }
}

QProcessEnvironment WaylandSession::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // DISPLAY is removed and QT_QPA_PLATFORM set to wayland, so programs started with this
  // environment use only this compositor.
  env.remove("DISPLAY");
  env.insert("XDG_RUNTIME_DIR", programsRuntime_.path());
  env.insert("WAYLAND_DISPLAY", socket_);
  env.insert("SWAYSOCK", ipcSocket_);
  env.insert("QT_QPA_PLATFORM", "wayland");
  return env;
}

// A failed or timed-out swaymsg leaves output that does not parse, which gives an empty object and
// so an empty list.
QList<WaylandSession::Window> WaylandSession::windows() const {
  QProcess query;
  query.setProcessEnvironment(environment());
  query.start(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"});
  query.waitForFinished(kPatienceMs);
  QList<Window> found;
  collectWindows(QJsonDocument::fromJson(query.readAllStandardOutput()).object(), found);
  return found;
}

// Polls until a window of exactly that title has non-empty contents, so one not yet sized is
// skipped; the last match in the tree wins, and nullopt comes back if waitFor gives up.
std::optional<WaylandSession::Window> WaylandSession::window(const QString& title) const {
  std::optional<Window> match;
  waitFor([&] {
    for (const Window& w : windows())
      if (w.title == title && !w.contents.isEmpty()) match = w;
    return match.has_value();
  });
  return match;
}

// Looks once without waiting; nullopt when no window has the focus.
std::optional<WaylandSession::Window> WaylandSession::focusedWindow() const {
  for (const Window& w : windows())
    if (w.focused) return w;
  return std::nullopt;
}

// One line per command; true only when the helper's reply line starts with "ok" within
// kPatienceMs, and false at once if the helper is not running.
bool WaylandSession::command(const QString& line) {
  if (input_.state() != QProcess::Running) return false;
  input_.write(line.toUtf8() + '\n');
  return input_.waitForReadyRead(kPatienceMs) && input_.readLine().startsWith("ok");
}

bool WaylandSession::type(const QString& asciiText) { return command("type " + asciiText); }
bool WaylandSession::key(const QString& keysymName) { return command("key " + keysymName); }
// Moves first and clicks only if the move succeeded: (100,50) sends "move 100 50", then "click".
bool WaylandSession::click(QPoint layoutPoint) {
  return command(QStringLiteral("move %1 %2").arg(layoutPoint.x()).arg(layoutPoint.y())) && command("click");
}

}  // namespace suite::test
