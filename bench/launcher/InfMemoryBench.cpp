// SPDX-License-Identifier: MIT
// Peak memory of the INF installer for large INF files, against the same installer given a small
// one (the reference: the program's own start-up). Each INF installs one file; the rest of it is
// a string table that no section uses. Also a file of one line of 1 GiB, which it refuses.
//   bench_inf_memory [MEGABYTES...]   (default: 100 1024)
// Goal: under 50 MB for 100 MB.
#include "BenchFigures.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Writes an INF of about `bytes` bytes into `folder` beside the file it installs; its path.
QString writeInf(const QString& folder, qint64 bytes) {
  QFile payload(folder + "/a.txt");
  if (payload.open(QIODevice::WriteOnly)) payload.write("a");
  const QString path = folder + QStringLiteral("/%1.inf").arg(bytes);
  QFile inf(path);
  if (!inf.open(QIODevice::WriteOnly)) return {};
  inf.write("[DefaultInstall]\r\nCopyFiles=@a.txt\r\n[DestinationDirs]\r\nDefaultDestDir=11\r\n[Strings]\r\n");
  QByteArray lines;
  for (int i = 0; i < 16 * 1024; ++i) lines += "S" + QByteArray::number(i) + " = \"a string that no section uses\"\r\n";
  while (inf.size() < bytes && inf.write(lines) > 0) {
  }
  return path;
}

// A file of `bytes` bytes without a line break.
QString writeOneLine(const QString& folder, qint64 bytes) {
  const QString path = folder + "/one-line.inf";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  const QByteArray chunk(1 << 20, 'x');
  while (file.size() < bytes && file.write(chunk) > 0) {
  }
  return path;
}

struct Run {
  int exitCode = -1;
  long peakKib = -1;
};

Run install(const QString& installer, const QString& inf) {
  QProcess process;
  process.start(QStringLiteral(PEAK_MEMORY_EXE), {installer, "SetupAPI,InstallHinfSection", "DefaultInstall", "132", inf});
  process.waitForFinished(-1);
  const auto figure = QRegularExpression("peak-kib (\\d+)").match(QString::fromLocal8Bit(process.readAllStandardError()));
  return {process.exitCode(), figure.hasMatch() ? figure.captured(1).toLong() : -1};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QList<qint64> megabytes;
  for (int i = 1; i < argc; ++i) megabytes << QByteArray(argv[i]).toLongLong();
  if (megabytes.isEmpty()) megabytes = {100, 1024};

  QTemporaryDir dir;
  const QString installer = dir.path() + "/RunDll32.exe";  // the installer copies into its own folder
  QFile::copy(QStringLiteral(RUNDLL32_EXE), installer);
  const Run reference = install(installer, writeInf(dir.path(), 0));
  std::printf("load %.2f\ninstaller, small INF (reference): peak %ld KiB, exit %d\n", bench::loadAverage(),
              reference.peakKib, reference.exitCode);
  for (const qint64 size : megabytes) {
    const QString inf = writeInf(dir.path(), size * 1'000'000);
    const Run run = install(installer, inf);
    std::printf("installer, %lld MB INF: peak %ld KiB, exit %d, ratio %.2f to the reference%s\n", size, run.peakKib,
                run.exitCode, double(run.peakKib) / reference.peakKib, size == 100 ? " (goal: under 50 MB)" : "");
    QFile::remove(inf);
  }
  const QString oneLine = writeOneLine(dir.path(), qint64(1) << 30);
  const Run refused = install(installer, oneLine);
  std::printf("installer, 1 GiB file of one line: peak %ld KiB, exit %d (refused), ratio %.2f to the reference\n",
              refused.peakKib, refused.exitCode, double(refused.peakKib) / reference.peakKib);
  return 0;
}
