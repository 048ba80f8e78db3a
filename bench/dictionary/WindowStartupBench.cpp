// Start-up and memory of the dictionary's window against a bare Qt window of the same size,
// both started the same way on a private Xvfb screen in the same run:
//   - time from starting the process to its window being shown (mapped) and drawn, measured
//     through X (the window is mapped, then its pixels are read until they are no longer the
//     background the server gave it);
//   - resident memory once shown, and for the dictionary after its four look-ups have run once.
//   bench_window_startup [runs [folder]]  (the runtime folder with its data: by default the build's,
//                                          after `make data`)
//   bench_window_startup --bare      (the reference window itself)
//   bench_window_startup --bare-text (the reference window with one line of Chinese, for scale)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 601, kHeight = 329;  // the dictionary's client area, 9015 x 4935 twips

// The reference window: nothing in it. With `withText`, one line of Chinese in the dictionary's
// window font, which shows what loading the fonts costs any window that shows Chinese.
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

struct Screen {
  QProcess server;
  QString display;
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;

  bool start() {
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

  // Waits until the window's pixels differ from the black of a fresh window: its first paint.
  bool waitForPaint(xcb_window_t window, int patienceMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < patienceMs) {
      auto* image = xcb_get_image_reply(
          x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, kWidth, kHeight, ~0u), nullptr);
      bool painted = false;
      if (image) {
        const uint8_t* bytes = xcb_get_image_data(image);
        const int length = xcb_get_image_data_length(image);
        painted = std::any_of(bytes, bytes + length, [](uint8_t b) { return b != 0; });
        std::free(image);
      }
      if (painted) return true;
      QThread::usleep(500);
    }
    return false;
  }
};

long residentKiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

struct Run {
  double shownMs = -1;
  double paintedMs = -1;
  long rssKiB = -1;
};

QProcessEnvironment environmentFor(const Screen& screen, const QString& runtimeDir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", screen.display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("XDG_RUNTIME_DIR", runtimeDir);
  return env;
}

void xdotool(const Screen& screen, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", screen.display);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xdotool"), args);
  p.waitForFinished(20000);
}

// The four look-ups, typed and pressed as a user does (page positions as the window lays them out).
void runFourLookUps(Screen& screen, xcb_window_t window) {
  auto* geometry = xcb_get_geometry_reply(screen.x, xcb_get_geometry(screen.x, window), nullptr);
  const int ox = geometry ? geometry->x : 0, oy = geometry ? geometry->y : 0;
  std::free(geometry);
  const auto click = [&](int x, int y, int button = 1) {
    xdotool(screen, {"mousemove", "--sync", QString::number(ox + x), QString::number(oy + y), "click",
                     QString::number(button)});
  };
  const auto type = [&](const QString& text) { xdotool(screen, {"type", "--delay", "40", text}); };
  const auto key = [&](const QString& keys) { xdotool(screen, {"key", "--delay", "40", keys}); };
  const char* inputs[] = {"中", "一心一意", "apple", "你好"};
  const char* keys[] = {"alt+s", "alt+w", "alt+m", "alt+t"};
  click(18, 16);
  for (int page = 0; page < 4; ++page) {
    key("Right");
    click(300, 73);
    type(QString::fromUtf8(inputs[page]));
    key(keys[page]);
    QThread::msleep(1500);  // the look-up ends (any box it shows is closed below)
    key("Return");
    click(18 + 400, 33);  // back to the strip, for the next page
  }
}

Run measure(Screen& screen, const QString& program, const QStringList& args, const QString& runtimeDir,
            bool lookUps) {
  Run run;
  QProcess process;
  process.setProcessEnvironment(environmentFor(screen, runtimeDir));
  QElapsedTimer timer;
  timer.start();
  process.start(program, args);
  const xcb_window_t window = screen.waitForMap(30000);
  if (window) {
    run.shownMs = timer.nsecsElapsed() / 1e6;
    if (screen.waitForPaint(window, 30000)) run.paintedMs = timer.nsecsElapsed() / 1e6;
    QThread::msleep(300);
    if (lookUps) runFourLookUps(screen, window);
    run.rssKiB = residentKiB(process.processId());
  }
  process.kill();
  process.waitForFinished();
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--bare") return bareWindow(argc, argv, false);
  if (argc > 1 && QByteArray(argv[1]) == "--bare-text") return bareWindow(argc, argv, true);
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_RUNTIME_DIR));
  const QString tavrel = folder.filePath(QStringLiteral("Tavrel"));
  if (!QFile::exists(folder.filePath(QStringLiteral("Data/Base1.lxd")))) {
    std::fprintf(stderr, "no lexicons in %s: run `make data` first\n", qPrintable(folder.path()));
    return 1;
  }
  Screen screen;
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() || !screen.start()) {
    std::fprintf(stderr, "no Xvfb screen\n");
    return 1;
  }
  QTemporaryDir runtimeDir;
  QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  std::vector<double> tavrelPaint, barePaint, textPaint, tavrelShown, bareShown;
  std::vector<double> tavrelRss, bareRss, textRss;
  for (int i = 0; i < runs; ++i) {
    const Run t = measure(screen, tavrel, {}, runtimeDir.path(), false);
    const Run b = measure(screen, QCoreApplication::applicationFilePath(), {"--bare"}, runtimeDir.path(), false);
    const Run x = measure(screen, QCoreApplication::applicationFilePath(), {"--bare-text"}, runtimeDir.path(), false);
    tavrelShown.push_back(t.shownMs);
    bareShown.push_back(b.shownMs);
    tavrelPaint.push_back(t.paintedMs);
    barePaint.push_back(b.paintedMs);
    bareRss.push_back(b.rssKiB);
    textPaint.push_back(x.paintedMs);
    textRss.push_back(x.rssKiB);
  }
  const Run afterLookUps = measure(screen, tavrel, {}, runtimeDir.path(), true);
  tavrelRss.push_back(afterLookUps.rssKiB);
  // The two result pages show that the look-ups really ran.
  const QDir results(runtimeDir.path() + QStringLiteral("/tavrel-suite"));
  const bool ran = results.exists(QStringLiteral("apple")) && results.exists(QString::fromUtf8("你好"));

  const double tp = median(tavrelPaint), bp = median(barePaint);
  const double ts = median(tavrelShown), bs = median(bareShown);
  const double tr = median(tavrelRss), br = median(bareRss);
  std::printf("window shown       Tavrel %8.1f ms   bare %8.1f ms   ratio %.2f\n", ts, bs, ts / bs);
  std::printf("first paint        Tavrel %8.1f ms   bare %8.1f ms   ratio %.2f\n", tp, bp, tp / bp);
  std::printf("resident memory    Tavrel %8.0f KiB  bare %8.0f KiB  ratio %.2f  (Tavrel after its four look-ups)\n",
              tr, br, tr / br);
  const double xp = median(textPaint), xr = median(textRss);
  std::printf("for scale: a bare window with one line of Chinese paints at %.1f ms (ratio %.2f to bare) and\n"
              "           holds %.0f KiB (ratio %.2f); Tavrel against it: paint %.2f, memory %.2f\n",
              xp, xp / bp, xr, xr / br, tp / xp, tr / xr);
  std::printf("(median of %d runs each; look-ups %s)\n", runs, ran ? "ran, result pages written" : "DID NOT all run");
  return 0;
}
