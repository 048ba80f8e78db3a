// SPDX-License-Identifier: MIT
// From the press of a speak button to the first sound: the time from asking the speaker to say a
// word until espeak-ng has produced its first audio bytes. There is no sound card to listen to,
// so espeak-ng writes its sound to a pipe (--stdout) instead of playing it; the first bytes after
// the WAV header are the first sound. Measured for a press right after a look-up (the voice was
// readied when the word was shown: the usual case) and for a cold press (nothing started before),
// against starting `espeak-ng --stdout` directly with the same text, the least a cold start can
// cost. Prints the medians with the load average.
//   bench_speech_start [runs]
#include "BenchFigures.h"

#include "dictionary/learning/Speaker.h"
#include "dictionary/learning/SpokenPinyin.h"
#include "platform/SpeechProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

using Tavrel::learning::Speaker;
using Tavrel::learning::SpokenWord;

constexpr qsizetype kWavHeaderBytes = 44;
constexpr int kPatienceMs = 10000;

const SpokenWord kWords[] = {{QStringLiteral("你好"), QStringLiteral("nǐ hǎo")},
                             {QStringLiteral("一个"), QStringLiteral("yī ge")},
                             {QStringLiteral("画蛇添足"), QStringLiteral("huà shé tiān zú")},
                             {QStringLiteral("不是"), QStringLiteral("bù shì")}};

// Milliseconds from the press until the first audio bytes (counted into `received` by the
// speaker's sink); -1 when none came.
double pressToSound(Speaker& speaker, const SpokenWord& word, qsizetype& received) {
  received = 0;
  QElapsedTimer timer;
  timer.start();
  if (speaker.say(word) != Speaker::Outcome::Speaking) return -1;
  while (received <= kWavHeaderBytes && timer.elapsed() < kPatienceMs) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return received > kWavHeaderBytes ? timer.nsecsElapsed() / 1e6 : -1;
}

double directStart(const QString& text) {
  QProcess process;
  QElapsedTimer timer;
  timer.start();
  process.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("cmn-latn-pinyin"), QStringLiteral("--stdout"), text});
  qsizetype received = 0;
  while (received <= kWavHeaderBytes && process.waitForReadyRead(kPatienceMs)) received += process.readAllStandardOutput().size();
  const double ms = received > kWavHeaderBytes ? timer.nsecsElapsed() / 1e6 : -1;
  process.kill();
  process.waitForFinished();
  return ms;
}

void waitUntilQuiet(Speaker& speaker) {
  QElapsedTimer timer;
  timer.start();
  while (speaker.process().speaking() && timer.elapsed() < kPatienceMs)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()) {
    std::fprintf(stderr, "espeak-ng is not installed (Debian package espeak-ng)\n");
    return 1;
  }
  std::vector<double> readied, cold, direct;
  for (int run = 0; run < runs; ++run) {
    const SpokenWord& word = kWords[run % std::size(kWords)];
    {
      Speaker speaker;
      qsizetype received = 0;
      speaker.process().captureOutput({QStringLiteral("--stdout")}, [&](const QByteArray& bytes) { received += bytes.size(); });
      cold.push_back(pressToSound(speaker, word, received));
      waitUntilQuiet(speaker);
      // As after a look-up: the word is shown, the voice readied, and the user presses.
      speaker.prepare();
      QElapsedTimer settle;
      settle.start();
      while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
      readied.push_back(pressToSound(speaker, word, received));
      waitUntilQuiet(speaker);
    }
    direct.push_back(directStart(Tavrel::learning::spokenPinyin(word.word, word.reading)));
  }
  const double readiedMs = bench::median(readied), coldMs = bench::median(cold), directMs = bench::median(direct);
  std::printf("press to first sound, median of %d runs (load average %.2f)\n", runs, bench::loadAverage());
  std::printf("  after a look-up (voice readied): %8.1f ms  (goal 300 ms)\n", readiedMs);
  std::printf("  cold press (nothing started):    %8.1f ms\n", coldMs);
  std::printf("  espeak-ng started directly:      %8.1f ms  (reference)\n", directMs);
  std::printf("  ratio readied / reference: %.3f, cold / reference: %.3f\n", readiedMs / directMs, coldMs / directMs);
  return 0;
}
