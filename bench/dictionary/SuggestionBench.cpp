// SPDX-License-Identifier: MIT
// Suggestions on the lexicons of the runtime folder (`make data`), or of the folder given as the
// first argument: how long the four indexes take to build next to reading the same files whole,
// how much memory they keep, and how long the list takes after each keystroke of typed sessions
// (as the window asks for it: the files' stamps checked, the index searched, the rows read) next
// to one `grep -c -F` of the typed text over the word file (what a search without an index would
// at least cost); the peak of anonymous memory while the indexes are built as the program builds
// them, against the process before; and where the everyday words of the tests' table come.
// Prints medians of several runs, the ratios and the load average.
// Goals: build under 2 s, at most 30 MB kept, at most 40 MB more anonymous memory at the build's
// peak, a list within 20 ms of a keystroke (median), the everyday words first in 95 % of cases
// and within the first three in all.
#include "BenchFigures.h"
#include "EverydayWords.h"
#include "dictionary/suggest/Suggestions.h"
#include "platform/Background.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

using namespace Tavrel::suggest;
using bench::loadAverage;
using bench::median;

constexpr int kBuildRuns = 3;
constexpr int kSessionRuns = 5;

double readAllMs(const LexiconPaths& paths) {
  QElapsedTimer timer;
  timer.start();
  qint64 bytes = 0;
  for (const QString& path : paths.all()) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) bytes += file.readAll().size();
  }
  const double ms = timer.nsecsElapsed() / 1e6;
  return bytes > 0 ? ms : 0;
}

double grepMs(const QString& text, const QString& file) {
  QProcess grep;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  grep.setProcessEnvironment(env);
  QElapsedTimer timer;
  timer.start();
  grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), QStringLiteral("-F"), text, file});
  grep.waitForFinished(-1);
  return timer.nsecsElapsed() / 1e6;
}

struct Session {
  Page page;
  const char* typed;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SUITE_RUNTIME_DIR "/Data");
  const LexiconPaths paths{folder + "/Base1.lxd", folder + "/Base2.lxd", folder + "/Base3.lxd", folder + "/Base4.lxd",
                           folder + "/Base5.lxd", folder + "/Frequency.lxd"};
  if (!QFile::exists(paths.words)) {
    std::printf("no lexicons in %s: run `make data` first\n", qPrintable(folder));
    return 1;
  }
  const double loadBefore = loadAverage();

  // Memory: the first build as the program makes it, on its worker thread, kept; the process's
  // anonymous memory read every millisecond meanwhile.
  std::vector<double> builds, reads;
  std::unique_ptr<PageIndexes> indexes;
  const long before = bench::statusKb("VmRSS:");
  const long anonymousBefore = bench::statusKb("RssAnon:");
  long anonymousPeak = anonymousBefore;
  {
    platform::BackgroundTask build;
    bool done = false;
    build.start([&](std::stop_token stop) { indexes = buildPageIndexes(paths, stop); }, [&] { done = true; });
    while (!done) {
      anonymousPeak = std::max(anonymousPeak, bench::statusKb("RssAnon:"));
      QCoreApplication::processEvents();
      QThread::usleep(1000);
    }
  }
  const long after = bench::statusKb("VmRSS:");
  // Build: median of several runs, against reading the five files whole.
  std::vector<double> buildCpu;
  for (int run = 0; run < kBuildRuns; ++run) {
    reads.push_back(readAllMs(paths));
    indexes.reset();
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpu = std::clock();
    indexes = buildPageIndexes(paths);
    buildCpu.push_back(double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);
    builds.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::printf("index build: %.0f ms median of %d, %.0f ms of processor time (read whole files: %.0f ms, ratio %.1f); "
              "goal < 2000 ms\n",
              median(builds), kBuildRuns, median(buildCpu), median(reads), median(builds) / std::max(median(reads), 0.001));
  std::printf("entries: %zu characters, %zu words, %zu English, %zu Chinese-English\n", indexes->characters.size(),
              indexes->words.size(), indexes->english.size(), indexes->chineseEnglish.size());
  std::printf("memory kept: %.1f MB by count, resident +%.1f MB; goal <= 30 MB\n", indexes->memoryBytes() / 1048576.0,
              (after - before) / 1024.0);
  std::printf("peak anonymous memory while building: +%.1f MB (%.1f MB before, %.1f MB at the peak); goal <= 40 MB\n",
              (anonymousPeak - anonymousBefore) / 1024.0, anonymousBefore / 1024.0, anonymousPeak / 1024.0);

  // Typed sessions: the list after every keystroke, from indexes built as the window builds them.
  Suggestions suggestions(paths);
  {
    QEventLoop wait;
    suggestions.setOnReady([&] { wait.quit(); });
    suggestions.refresh();
    wait.exec();
  }
  const Session sessions[] = {{Page::Word, "diannao"},       {Page::Word, "dian4nao3"},    {Page::Word, "diànnǎo"},
                              {Page::Word, "hstz"},          {Page::Word, "zhong guo"},    {Page::Word, "nv3er2"},
                              {Page::Word, "电脑"},          {Page::Character, "zhong"},  {Page::Character, "lv4"},
                              {Page::English, "international"}, {Page::English, "went"}, {Page::ChineseEnglish, "xi'an"},
                              {Page::ChineseEnglish, "beijing"}, {Page::Word, "yixinyiyi"}};
  std::vector<double> keystrokes, greps;
  for (int run = 0; run < kSessionRuns; ++run) {
    for (const Session& s : sessions) {
      const QString typed = QString::fromUtf8(s.typed);
      for (qsizetype n = 1; n <= typed.size(); ++n) {
        QElapsedTimer timer;
        timer.start();
        const auto rows = suggestions.find(s.page, typed.left(n));
        keystrokes.push_back(timer.nsecsElapsed() / 1e6);
        if (run == 0 && n == typed.size()) {
          std::printf("  %-14s ->", s.typed);
          for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), 6); ++i)
            std::printf(" %s(%s)", qPrintable(rows[i].word), qPrintable(rows[i].reading));
          std::printf("%s\n", rows.empty() ? " nothing" : "");
        }
      }
    }
    greps.push_back(grepMs(QStringLiteral("diannao"), paths.words));
  }
  std::printf("list after a keystroke: %.2f ms median, %.2f ms slowest of %zu (grep -c -F over the word file: "
              "%.1f ms, ratio %.3f); goal <= 20 ms\n",
              median(keystrokes), *std::max_element(keystrokes.begin(), keystrokes.end()), keystrokes.size(),
              median(greps), median(keystrokes) / std::max(median(greps), 0.001));
  const auto table = suite::test::everydayWords(QStringLiteral(SUITE_SOURCE_DIR "/tests/dictionary/data/everyday-words.tsv"));
  const suite::test::EverydayFigure figure = suite::test::rankEverydayWords(suggestions, table);
  std::printf("everyday words: %d of %d first (%.1f %%), %d within the first three (%.1f %%)%s; goal >= 95 %%, 100 %%\n",
              figure.first, figure.words, figure.firstShare(), figure.inFirstThree, figure.firstThreeShare(),
              paths.frequency.isEmpty() || !QFile::exists(paths.frequency) ? " WITHOUT Frequency.lxd" : "");
  for (const QString& miss : figure.misses) std::printf("  not first: %s\n", qPrintable(miss));
  std::printf("load average %.2f before, %.2f after\n", loadBefore, loadAverage());
  return 0;
}
