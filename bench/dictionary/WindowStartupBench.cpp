// SPDX-License-Identifier: MIT
// Start-up, look-ups and memory of the dictionary's window against a bare Qt window of the same
// size, and against the bare window with one line of Chinese (which loads the fonts any window
// showing Chinese loads). Every window starts the same way in the same run: on a private Xvfb
// screen, inside one private session bus that the benchmark starts for itself (dbus-run-session),
// so no side pays for launching D-Bus and nothing of it outlives the run.
//   - first paint (the headline): from starting the process to its window's pixels being drawn,
//     read through X; "shown" (the window mapped) beside it, since a window may map long before
//     it has anything to show;
//   - the four look-ups inside the running dictionary (character, word, English, Chinese-English),
//     each from the click on its search button to its row or page being drawn;
//   - resident memory once shown, for the dictionary after its four look-ups;
//   - the dictionary's anonymous memory at its first paint and its peak in the seconds after, while
//     it builds its suggestion index (the peak less the first figure: goal at most 40 MB).
// Every program it starts dies with it, even when the benchmark is killed.
//   bench_window_startup [runs [folder]]  (the runtime folder with its data: by default the build's,
//                                          after `make data`)
//   bench_window_startup --bare      (the reference window itself)
//   bench_window_startup --bare-text (the reference window with one line of Chinese)
#include "BenchFigures.h"
#include "PrivateBus.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::loadAverage;
using bench::median;
using bench::kInsideBus;
using bench::runInsidePrivateBus;

constexpr int kWidth = 601, kHeight = 329;  // the dictionary's client area, 9015 x 4935 twips

// Where the dictionary's pages hold their controls, in client pixels (the strip at (8, 8), the
// controls of the active page at their twips / 15 inside it).
constexpr QPoint kHomeTab(18, 16);
constexpr QPoint kStripSurface(418, 33);
constexpr QPoint kTextBox(300, 73);
constexpr QPoint kSearchButton(532, 300);
constexpr QRect kResultArea(16, 120, 569, 161);  // the list view or result pane of the page

// The reference window: nothing in it. With `withText`, one line of Chinese in the dictionary's
// window font.
int bareWindow(int argc, char** argv, bool withText) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(kWidth, kHeight);
  if (withText) {
    QFont font(QStringLiteral("WenQuanYi Zen Hei"));
    font.setPixelSize(12);
    auto* label = new QLabel(QStringLiteral("欢迎使用汉语学习词典 Tavrel"), &window);
    label->setFont(font);
    label->move(10, 10);
  }
  window.show();
  return app.exec();
}

// Started processes are killed when the benchmark ends, however it ends.
void dieWithParent(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Pointer input through the X test extension, sent by the benchmark itself so that the time of a
// click is known to the microsecond (a helper program would add its own start-up).
xcb_extension_t xtestExtension = {"XTEST", 0};

void fakeInput(xcb_connection_t* x, xcb_window_t root, uint8_t type, uint8_t detail, QPoint at = {}) {
  struct {
    uint8_t major, minor;
    uint16_t length;
    uint8_t type, detail, pad0[2];
    uint32_t time;
    xcb_window_t root;
    uint8_t pad1[8];
    int16_t rootX, rootY;
    uint8_t pad2[7];
    uint8_t device;
  } request{};
  static_assert(sizeof(request) == 36);
  request.type = type;
  request.detail = detail;
  request.root = root;
  request.rootX = static_cast<int16_t>(at.x());
  request.rootY = static_cast<int16_t>(at.y());
  xcb_protocol_request_t protocol{};
  protocol.count = 1;
  protocol.ext = &xtestExtension;
  protocol.opcode = 2;  // FakeInput
  protocol.isvoid = 1;
  iovec parts[3];
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof(request);
  xcb_send_request(x, 0, parts + 2, &protocol);
  xcb_flush(x);
}

enum : uint8_t { kButtonPress = 4, kButtonRelease = 5, kMotion = 6 };

struct Screen {
  QProcess server;
  QString display;
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;

  bool start() {
    dieWithParent(server);
    server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-br", "-nolisten", "tcp"});
    if (!server.waitForReadyRead(20000)) return false;
    display = ":" + QString::fromLatin1(server.readLine()).trimmed();
    x = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(x)) return false;
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    return true;
  }
  ~Screen() {
    if (x) xcb_disconnect(x);
    server.kill();
    server.waitForFinished();
  }

  // Waits for a top-level window of the given size to be mapped; returns it or 0.
  xcb_window_t waitForMap(int patienceMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < patienceMs) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        xcb_window_t mapped = 0;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
          mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        std::free(event);
        if (!mapped) continue;
        auto* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, mapped), nullptr);
        const bool ours = geometry && geometry->width == kWidth && geometry->height == kHeight;
        std::free(geometry);
        if (ours) return mapped;
      }
      QThread::usleep(200);
    }
    return 0;
  }

  // The pixels of `area` of the window.
  QByteArray pixels(xcb_window_t window, const QRect& area) {
    auto* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, area.x(), area.y(), area.width(), area.height(), ~0u),
        nullptr);
    if (!image) return {};
    QByteArray bytes(reinterpret_cast<const char*>(xcb_get_image_data(image)), xcb_get_image_data_length(image));
    std::free(image);
    return bytes;
  }

  // Waits until the pixels of `area` differ from `before`; false when they never do.
  bool waitForChange(xcb_window_t window, const QRect& area, const QByteArray& before, int patienceMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < patienceMs) {
      const QByteArray now = pixels(window, area);
      if (!now.isEmpty() && now != before) return true;
      QThread::usleep(200);
    }
    return false;
  }

  // Waits until `area` has looked the same for `quietMs` (a page slid into view, a caret drawn).
  QByteArray waitForStill(xcb_window_t window, const QRect& area, int quietMs, int patienceMs = 10000) {
    QByteArray last = pixels(window, area);
    QElapsedTimer still, total;
    still.start();
    total.start();
    while (still.elapsed() < quietMs && total.elapsed() < patienceMs) {
      QThread::msleep(20);
      const QByteArray now = pixels(window, area);
      if (now != last) {
        last = now;
        still.restart();
      }
    }
    return last;
  }

  QPoint origin(xcb_window_t window) {
    auto* reply = xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr);
    const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return at;
  }
};

constexpr int kLookUps = 4;
constexpr const char* kLookUpNames[kLookUps] = {"character", "word", "English", "Chinese-English"};

// How long the anonymous memory is watched after the first paint: the index is built meanwhile.
constexpr int kIndexWatchMs = 6000;

struct Run {
  double shownMs = -1;
  double paintedMs = -1;
  long rssKiB = -1;
  long anonymousAtPaintKiB = -1;
  long anonymousPeakKiB = -1;
  double lookUpMs[kLookUps] = {-1, -1, -1, -1};
};

QProcessEnvironment environmentFor(const Screen& screen, const QString& runtimeDir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", screen.display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("XDG_RUNTIME_DIR", runtimeDir);
  // The look-ups it times add to a history: one of this run, never the user's.
  env.insert("XDG_DATA_HOME", runtimeDir + "/data");
  env.remove(kInsideBus);
  return env;
}

// Keys and text through xdotool: the steps between the timed clicks.
void xdotool(const Screen& screen, const QStringList& args) {
  QProcess p;
  dieWithParent(p);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", screen.display);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xdotool"), args);
  p.waitForFinished(20000);
}

// The four look-ups, typed as a user does; each timed from the click on the search button to its
// result area being drawn anew.
void runFourLookUps(Screen& screen, xcb_window_t window, Run& run) {
  const QPoint origin = screen.origin(window);
  const auto click = [&](QPoint at) {
    at += origin;
    xdotool(screen, {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  };
  const char* inputs[kLookUps] = {"中", "一心一意", "apple", "你好"};
  click(kHomeTab);
  for (int page = 0; page < kLookUps; ++page) {
    xdotool(screen, {"key", "--delay", "40", "Right"});
    screen.waitForStill(window, QRect(0, 0, kWidth, kHeight), 300);  // the page has slid in
    click(kTextBox);
    xdotool(screen, {"type", "--delay", "40", QString::fromUtf8(inputs[page])});
    fakeInput(screen.x, screen.root, kMotion, 0, origin + kSearchButton);
    const QByteArray before = screen.waitForStill(window, kResultArea, 300);
    fakeInput(screen.x, screen.root, kButtonPress, 1);
    QElapsedTimer timer;
    timer.start();
    fakeInput(screen.x, screen.root, kButtonRelease, 1);
    if (screen.waitForChange(window, kResultArea, before, 10000)) run.lookUpMs[page] = timer.nsecsElapsed() / 1e6;
    xdotool(screen, {"key", "Return"});  // closes a message box, should one have come up
    click(kStripSurface);               // back to the strip, for the next page
  }
}

// The process's anonymous memory right after its first paint, and its peak over the next seconds,
// read every two milliseconds.
void watchAnonymousMemory(const QString& pid, Run& run) {
  run.anonymousAtPaintKiB = run.anonymousPeakKiB = bench::statusKb("RssAnon:", pid);
  QElapsedTimer watch;
  watch.start();
  while (watch.elapsed() < kIndexWatchMs) {
    run.anonymousPeakKiB = std::max(run.anonymousPeakKiB, bench::statusKb("RssAnon:", pid));
    QThread::usleep(2000);
  }
}

Run measure(Screen& screen, const QString& program, const QStringList& args, const QString& runtimeDir,
            bool lookUps) {
  Run run;
  QProcess process;
  dieWithParent(process);
  process.setProcessEnvironment(environmentFor(screen, runtimeDir));
  QElapsedTimer timer;
  timer.start();
  process.start(program, args);
  const xcb_window_t window = screen.waitForMap(30000);
  if (window) {
    run.shownMs = timer.nsecsElapsed() / 1e6;
    // A fresh window is black; its first paint changes that. A window's first paint reaches the
    // screen in one piece, so one row across it tells when; reading the whole window instead, as
    // often as this does, would keep the X server busy and delay every request the program makes.
    const QRect row(0, kHeight / 2, kWidth, 1);
    const QByteArray black(row.width() * row.height() * 4, '\0');
    if (screen.waitForChange(window, row, black, 30000))
      run.paintedMs = timer.nsecsElapsed() / 1e6;
    if (lookUps) watchAnonymousMemory(QString::number(process.processId()), run);
    screen.waitForStill(window, QRect(0, 0, kWidth, kHeight), 300);
    if (lookUps) runFourLookUps(screen, window, run);
    run.rssKiB = bench::statusKb("VmRSS:", QString::number(process.processId()));
  }
  process.kill();
  process.waitForFinished();
  return run;
}


}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--bare") return bareWindow(argc, argv, false);
  if (argc > 1 && QByteArray(argv[1]) == "--bare-text") return bareWindow(argc, argv, true);
  if (!std::getenv(kInsideBus)) return runInsidePrivateBus(argv);
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_RUNTIME_DIR));
  const QString tavrel = folder.filePath(QStringLiteral("Tavrel"));
  if (!QFile::exists(folder.filePath(QStringLiteral("Data/Base1.lxd")))) {
    std::fprintf(stderr, "no lexicons in %s: run `make data` first\n", qPrintable(folder.path()));
    return 1;
  }
  Screen screen;
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty() ||
      !screen.start()) {
    std::fprintf(stderr, "no Xvfb screen, or no xdotool\n");
    return 1;
  }
  QTemporaryDir runtimeDir;
  QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const double loadBefore = loadAverage();

  std::vector<double> tavrelPaint, barePaint, textPaint, tavrelShown, bareShown, textShown;
  std::vector<double> tavrelRss, bareRss, textRss, anonymousAtPaint, anonymousExtra;
  std::vector<double> lookUps[kLookUps];
  for (int i = 0; i < runs; ++i) {
    const Run t = measure(screen, tavrel, {}, runtimeDir.path(), true);
    const Run b = measure(screen, QCoreApplication::applicationFilePath(), {"--bare"}, runtimeDir.path(), false);
    const Run x = measure(screen, QCoreApplication::applicationFilePath(), {"--bare-text"}, runtimeDir.path(), false);
    tavrelShown.push_back(t.shownMs);
    bareShown.push_back(b.shownMs);
    textShown.push_back(x.shownMs);
    tavrelPaint.push_back(t.paintedMs);
    barePaint.push_back(b.paintedMs);
    textPaint.push_back(x.paintedMs);
    tavrelRss.push_back(t.rssKiB);
    anonymousAtPaint.push_back(t.anonymousAtPaintKiB);
    anonymousExtra.push_back(t.anonymousPeakKiB - t.anonymousAtPaintKiB);
    bareRss.push_back(b.rssKiB);
    textRss.push_back(x.rssKiB);
    for (int k = 0; k < kLookUps; ++k) lookUps[k].push_back(t.lookUpMs[k]);
  }
  // The two result pages show that the look-ups really ran.
  const QDir results(runtimeDir.path() + QStringLiteral("/tavrel-suite"));
  const bool pagesWritten = results.exists(QStringLiteral("apple")) && results.exists(QString::fromUtf8("你好"));

  const double tp = median(tavrelPaint), bp = median(barePaint), xp = median(textPaint);
  const double ts = median(tavrelShown), bs = median(bareShown), xs = median(textShown);
  const double tr = median(tavrelRss), br = median(bareRss), xr = median(textRss);
  std::printf("first paint   Tavrel %7.1f ms  bare %7.1f ms  ratio %.2f   bare with Chinese %7.1f ms  ratio %.2f\n",
              tp, bp, tp / bp, xp, tp / xp);
  std::printf("  (shown      Tavrel %7.1f ms  bare %7.1f ms  ratio %.2f   bare with Chinese %7.1f ms  ratio %.2f)\n",
              ts, bs, ts / bs, xs, ts / xs);
  std::printf("memory        Tavrel %7.0f KiB bare %7.0f KiB ratio %.2f   bare with Chinese %7.0f KiB ratio %.2f"
              "  (Tavrel after its four look-ups)\n",
              tr, br, tr / br, xr, tr / xr);
  std::printf("anonymous     Tavrel %7.1f MB at first paint, peak within %d s of it +%.1f MB (index build; goal <= 40 MB)\n",
              median(anonymousAtPaint) / 1024.0, kIndexWatchMs / 1000, median(anonymousExtra) / 1024.0);
  bool allShown = true;
  for (int k = 0; k < kLookUps; ++k) {
    const double ms = median(lookUps[k]);
    allShown &= std::none_of(lookUps[k].begin(), lookUps[k].end(), [](double v) { return v < 0; });
    std::printf("look-up in the window, click to result drawn: %-16s %7.1f ms\n", kLookUpNames[k], ms);
  }
  std::printf("(median of %d runs each, inside a private session bus; load average %.2f before, %.2f after;\n"
              " look-ups %s)\n",
              runs, loadBefore, loadAverage(),
              allShown && pagesWritten ? "all drawn, result pages written" : "NOT ALL DRAWN: see the data");
  return allShown && pagesWritten ? 0 : 1;
}
