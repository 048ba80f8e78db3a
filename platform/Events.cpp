// SPDX-License-Identifier: MIT
#include "Events.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 kYieldIntervalMs = 4;

// Milliseconds of the coarse monotonic clock. A scan yields after every entry, a hundred thousand
// times a second; the coarse clock is read from memory in a few nanoseconds, where the precise one
// costs ten times as much. Its steps of a few milliseconds at most are fine for a throttle.
qint64 coarseNowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::function<void()>& yieldHook() {
  static std::function<void()> hook;
  return hook;
}

std::function<void(int)>& endHook() {
  static std::function<void(int)> hook;
  return hook;
}

unsigned long long& generation() {
  static unsigned long long count = 0;
  return count;
}

}  // namespace

void DoEvents() {
  if (yieldHook()) {
    ++generation();
    yieldHook()();
  }
  static qint64 lastMs = -kYieldIntervalMs;
  const qint64 nowMs = coarseNowMs();
  if (nowMs - lastMs < kYieldIntervalMs) return;
  ++generation();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastMs = coarseNowMs();
}

unsigned long long yieldGeneration() { return generation(); }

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
