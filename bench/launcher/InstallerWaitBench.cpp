// SPDX-License-Identifier: MIT
// Runs InstallComponent against a fake installer that sleeps for a few seconds (5 unless given)
// and prints the processor time this process used against the wall time of the wait.
// Goal: at most 1 % of a core.
#include "launcher/mdlSetup.h"
#include "platform/SystemFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  QTemporaryDir dir;
  const QString installer = dir.path() + "/RunDll32.exe";
  QFile script(installer);
  if (!script.open(QIODevice::WriteOnly)) return 1;
  script.write("#!/bin/sh\nsleep " + QByteArray::number(seconds) + "\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  platform::setSystemFolder(dir.path());

  QElapsedTimer wall;
  const std::clock_t cpuStart = std::clock();
  wall.start();
  Oskent::mdlSetup::InstallComponent(dir.path() + "\\component.inf");
  const double wallSeconds = wall.nsecsElapsed() / 1e9;
  const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  std::printf("installer wait: wall %.3f s (reference), launcher processor time %.4f s, ratio %.5f (%.3f %% of a core; goal <= 1 %%)\n",
              wallSeconds, cpuSeconds, cpuSeconds / wallSeconds, 100.0 * cpuSeconds / wallSeconds);
  return 0;
}
