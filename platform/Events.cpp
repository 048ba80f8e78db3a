#include "Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 kYieldIntervalMs = 4;

std::function<void()>& yieldHook() {
  static std::function<void()> hook;
  return hook;
}

std::function<void(int)>& endHook() {
  static std::function<void(int)> hook;
  return hook;
}

}  // namespace

void DoEvents() {
  if (yieldHook()) yieldHook()();
  static QElapsedTimer sinceLast;
  if (sinceLast.isValid() && sinceLast.elapsed() < kYieldIntervalMs) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  sinceLast.start();
}

void EndProgram(int exitCode) {
  if (endHook()) {
    endHook()(exitCode);
    std::abort();  // an end hook must not return
  }
  std::fflush(nullptr);
  ::_exit(exitCode);
}

void setYieldHook(std::function<void()> hook) { yieldHook() = std::move(hook); }
void setEndHook(std::function<void(int)> hook) { endHook() = std::move(hook); }

}  // namespace platform
