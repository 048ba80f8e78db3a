// SPDX-License-Identifier: MIT
// `Tavrel 词` from the command line, on a private Xvfb screen and under a private headless sway
// (natively on Wayland), each inside one private session bus that the benchmark starts for
// itself (dbus-run-session):
//   - handed on: the dictionary runs; from starting `Tavrel WORD` to the running window's result
//     pane showing the word's page (goal: median at most 150 ms);
//   - starting with it: nothing runs; from starting `Tavrel WORD` to its result drawn, against
//     the reference of today's path: the first paint of a plain `Tavrel` plus a look-up in the
//     running window, timed from the key that starts it (Enter on the suggestion "diannao"
//     leads to, 电脑) to its result drawn (goal: ratio at most 1.2).
// "Drawn" is read from the screen: through X on Xvfb (about a millisecond a read), with grim on
// Wayland (each read takes some milliseconds, so the Wayland figures are upper bounds). Every
// program it starts dies with it.
//   bench_command_lookup [runs [folder]]  (the runtime folder with its data: by default the
//                                          build's, after `make data`)
#include "BenchFigures.h"
#include "PrivateBus.h"
#include "support/WaylandSession.h"
#include "support/XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::loadAverage;
using bench::median;
using bench::kInsideBus;
using bench::runInsidePrivateBus;
using suite::test::VirtualScreen;
using suite::test::WaylandSession;

constexpr int kPatienceMs = 20000;
// The window is centred on a 1024 x 768 screen by both sessions; its client area is 601 x 329.
constexpr QPoint kOrigin((1024 - 601) / 2, (768 - 329) / 2);
constexpr QRect kTabRow(10, 10, 580, 18);
constexpr QRect kResultArea(16, 120, 569, 161);
constexpr QPoint kTextBox(300, 73);
// Words of the Chinese-to-English lexicon, a different one each run so that every result differs
// from the one before.
const char* const kWords[] = {"词", "中国", "你好", "学习", "朋友", "老师", "汉语", "世界", "时间", "电话",
                              "学校", "医生", "天气", "音乐", "飞机", "苹果", "衣服", "米饭", "银行", "眼睛"};

// One screen the dictionary runs on, read and typed on as a user would.
class Session {
 public:
  virtual ~Session() = default;
  virtual QString name() const = 0;
  virtual QProcessEnvironment environment() const = 0;
  // The pixels of `client` (the window's client area), as the screen shows them.
  virtual QImage grab(const QRect& client) const = 0;
  virtual bool click(QPoint client) = 0;
  virtual bool type(const QString& ascii) = 0;
  // Presses the key and returns right after it went out.
  virtual bool key(const QString& name) = 0;
};

class X11Session : public Session {
 public:
  X11Session() {
    if (!screen_.available()) return;
    x_ = xcb_connect(screen_.display().toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(x_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
  }
  ~X11Session() override {
    if (x_) xcb_disconnect(x_);
  }
  bool available() const { return root_ != 0; }
  QString name() const override { return QStringLiteral("X11 (Xvfb)"); }
  QProcessEnvironment environment() const override {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", screen_.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove(kInsideBus);
    return env;
  }
  QImage grab(const QRect& client) const override {
    const QRect area = client.translated(kOrigin);
    auto* reply = xcb_get_image_reply(x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(area.x()),
                                                        int16_t(area.y()), uint16_t(area.width()),
                                                        uint16_t(area.height()), ~0u),
                                      nullptr);
    if (!reply) return {};
    const QImage image(xcb_get_image_data(reply), area.width(), area.height(), QImage::Format_RGB32);
    QImage copy = image.copy();
    std::free(reply);
    return copy;
  }
  bool click(QPoint client) override {
    const QPoint at = client + kOrigin;
    return !screen_.xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"})
                .contains("rror");
  }
  bool type(const QString& ascii) override { return !screen_.xdotool({"type", "--delay", "30", ascii}).contains("rror"); }
  bool key(const QString& name) override { return !screen_.xdotool({"key", name}).contains("rror"); }

 private:
  VirtualScreen screen_;
  xcb_connection_t* x_ = nullptr;
  xcb_window_t root_ = 0;
};

class WaylandBenchSession : public Session {
 public:
  explicit WaylandBenchSession(const QString& inputHelper) : session_(inputHelper) {}
  QString unavailableReason() const { return session_.unavailableReason(); }
  QString name() const override { return QStringLiteral("Wayland (headless sway)"); }
  QProcessEnvironment environment() const override {
    QProcessEnvironment env = session_.environment();
    env.remove(kInsideBus);
    return env;
  }
  QImage grab(const QRect& client) const override {
    const QRect area = client.translated(kOrigin);
    QProcess grim;
    grim.setProcessEnvironment(session_.environment());
    grim.start(QStringLiteral("grim"), {"-t", "ppm", "-g",
                                        QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()),
                                        "-"});
    if (!grim.waitForFinished(kPatienceMs)) return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
  }
  bool click(QPoint client) override { return session_.click(client + kOrigin); }
  bool type(const QString& ascii) override { return session_.type(ascii); }
  bool key(const QString& name) override { return session_.key(name); }

 private:
  WaylandSession session_;
};

void dieWithParent(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Waits until `ready` holds; false after the patience.
template <typename Ready>
bool waitUntil(Ready ready, int patienceMs = kPatienceMs) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < patienceMs) {
    if (ready()) return true;
    QThread::usleep(300);
  }
  return false;
}

// Whether the tab row is drawn: mostly light, with dark captions (the screens' own backgrounds
// are black or dark grey).
bool holdsInk(const QImage& image) {
  int light = 0, dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) (qGray(image.pixel(x, y)) < 128 ? dark : light)++;
  return dark > 0 && light > dark;
}

// Waits until `area` has looked the same for `quietMs`; returns what it shows.
QImage waitForStill(const Session& session, const QRect& area, int quietMs = 400) {
  QImage last = session.grab(area);
  QElapsedTimer still, total;
  still.start();
  total.start();
  while (still.elapsed() < quietMs && total.elapsed() < kPatienceMs) {
    QThread::msleep(20);
    const QImage now = session.grab(area);
    if (now != last) {
      last = now;
      still.restart();
    }
  }
  return last;
}

struct Program {
  QProcess process;
  Program(const Session& session, const QString& exe, const QStringList& args, const QString& runtime) {
    dieWithParent(process);
    QProcessEnvironment env = session.environment();
    env.insert("XDG_RUNTIME_DIR", runtime);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(exe, args);
  }
  ~Program() {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished();
  }
};

struct Figures {
  std::vector<double> handedOn, startedWith, firstPaint, inWindow;
  bool allDrawn = true;
};

// One round on `session`: a plain start (its first paint), a look-up in its window by key, the
// look-ups handed on to it, then a start with a word.
void measureRound(Session& session, const QString& tavrel, const QString& runtime, int round, Figures& figures) {
  QElapsedTimer timer;
  {
    timer.start();
    Program first(session, tavrel, {}, runtime);
    if (!waitUntil([&] { return holdsInk(session.grab(kTabRow)); })) {
      figures.allDrawn = false;
      return;
    }
    figures.firstPaint.push_back(timer.nsecsElapsed() / 1e6);
    waitForStill(session, QRect(0, 0, 601, 329), 1500);  // and its suggestion index built
    // Today's look-up: the Chinese-to-English page, pinyin typed, Enter on the first suggestion.
    session.click(kTabRow.topLeft() + QPoint(8, 8));
    for (int i = 0; i < 4; ++i) session.key(QStringLiteral("Right"));
    session.click(kTextBox);
    session.type(QStringLiteral("diannao"));
    const QImage before = waitForStill(session, kResultArea);
    timer.start();
    session.key(QStringLiteral("Return"));
    if (waitUntil([&] { return session.grab(kResultArea) != before; }))
      figures.inWindow.push_back(timer.nsecsElapsed() / 1e6);
    else
      figures.allDrawn = false;

    // Handed on to the running window: each word in turn.
    for (int i = 0; i < 10; ++i) {
      const QString word = QString::fromUtf8(kWords[(round * 10 + i) % std::size(kWords)]);
      const QImage shown = waitForStill(session, kResultArea, 200);
      timer.start();
      Program later(session, tavrel, {word}, runtime);
      if (waitUntil([&] { return session.grab(kResultArea) != shown; }))
        figures.handedOn.push_back(timer.nsecsElapsed() / 1e6);
      else
        figures.allDrawn = false;
      later.process.waitForFinished(kPatienceMs);
    }
  }
  // Started with a word: what its result looks like is known from a first start, then timed.
  const QString word = QString::fromUtf8("词");
  QImage result;
  {
    Program learn(session, tavrel, {word}, runtime);
    waitUntil([&] { return holdsInk(session.grab(kTabRow)); });
    QThread::msleep(300);
    result = waitForStill(session, kResultArea, 600);
  }
  waitUntil([&] { return !holdsInk(session.grab(kTabRow)); }, 5000);  // the window has gone
  timer.start();
  Program started(session, tavrel, {word}, runtime);
  if (waitUntil([&] { return session.grab(kResultArea) == result; }))
    figures.startedWith.push_back(timer.nsecsElapsed() / 1e6);
  else
    figures.allDrawn = false;
}

bool report(Session& session, const QString& tavrel, int runs) {
  QTemporaryDir runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  Figures figures;
  const double loadBefore = loadAverage();
  for (int round = 0; round < runs; ++round) measureRound(session, tavrel, runtime.path(), round, figures);
  const double handedOn = median(figures.handedOn), startedWith = median(figures.startedWith);
  const double reference = median(figures.firstPaint) + median(figures.inWindow);
  std::printf("%s\n", qPrintable(session.name()));
  std::printf("  handed on to the running window, start to result drawn: %7.1f ms  (median of %zu; goal <= 150 ms)\n",
              handedOn, figures.handedOn.size());
  std::printf("  started with the word, start to result drawn:           %7.1f ms  (median of %zu)\n", startedWith,
              figures.startedWith.size());
  std::printf("  reference: first paint %.1f ms + look-up in the window %.1f ms = %.1f ms; ratio %.2f (goal <= 1.2)\n",
              median(figures.firstPaint), median(figures.inWindow), reference, startedWith / reference);
  std::printf("  (load average %.2f before, %.2f after; %s)\n", loadBefore, loadAverage(),
              figures.allDrawn ? "every result drawn" : "NOT ALL DRAWN: see the data");
  return figures.allDrawn;
}


}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv(kInsideBus)) return runInsidePrivateBus(argv);
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
  const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_RUNTIME_DIR));
  const QString tavrel = folder.filePath(QStringLiteral("Tavrel"));
  if (!QFile::exists(folder.filePath(QStringLiteral("Data/Base4.lxd")))) {
    std::fprintf(stderr, "no lexicons in %s: run `make data` first\n", qPrintable(folder.path()));
    return 1;
  }
  bool ok = true;
  {
    X11Session x11;
    if (x11.available())
      ok &= report(x11, tavrel, runs);
    else
      std::printf("X11: no Xvfb screen, or no xdotool\n");
  }
  {
    WaylandBenchSession wayland(QStringLiteral(WAYLAND_INPUT_EXE));
    if (wayland.unavailableReason().isEmpty())
      ok &= report(wayland, tavrel, runs);
    else
      std::printf("Wayland: %s\n", qPrintable(wayland.unavailableReason()));
  }
  return ok ? 0 : 1;
}
