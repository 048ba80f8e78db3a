// SPDX-License-Identifier: MIT
// The first opening of the radical index: from the click to the window shown with every radical,
// the index built from the character file on the way, against reading the same file once with
// `LC_ALL=C grep -c` (a process that only reads it). Each run opens a new window, as the first
// opening in a new program does; the medians of the runs are printed with the load average.
//   bench_radical_index [runs [runtime folder]]  (by default the build's, after `make data`)
#include "BenchFigures.h"

#include "dictionary/radicals/frmRadicals.h"
#include "platform/controls/CharacterGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(SUITE_RUNTIME_DIR);
  const QString characterFile = folder + "/Data/Base1.lxd";
  if (!QFile::exists(characterFile)) {
    std::fprintf(stderr, "no character file %s (make data)\n", qPrintable(characterFile));
    return 1;
  }

  std::vector<double> openingMs, grepMs;
  int radicals = 0, characters = 0;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer timer;
    timer.start();
    {
      Tavrel::frmRadicals window(characterFile, nullptr, nullptr);
      window.Show();
      QApplication::processEvents();  // laid out and painted
      openingMs.push_back(timer.nsecsElapsed() / 1e6);
      radicals = window.controls()->find<platform::CharacterGrid>(QStringLiteral("grdRadicals"))->itemCount();
      characters = window.index().characterCount();
    }
    QApplication::processEvents();

    QProcess grep;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(env);
    timer.restart();
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("="), characterFile});
    grep.waitForFinished();
    grepMs.push_back(timer.nsecsElapsed() / 1e6);
  }
  const double opening = bench::median(openingMs), grep = bench::median(grepMs);
  std::printf("radical index: %d radicals, %d characters, %d runs, load %.2f\n", radicals, characters, runs,
              bench::loadAverage());
  std::printf("  first opening: median %.1f ms (goal 100 ms); LC_ALL=C grep -c over the file %.1f ms; ratio %.2f\n",
              opening, grep, grep > 0 ? opening / grep : 0);
  return 0;
}
