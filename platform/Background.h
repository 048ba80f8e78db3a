// SPDX-License-Identifier: MIT
#pragma once
// Work that the user-interface thread hands off, and work that waits until a window has shown.
//
// A BackgroundTask runs one piece of work on a worker thread of its own, at a lowered priority so
// that it never competes with the window for the processor, and hands its outcome back on the
// user-interface thread. It belongs to its owner: the work gets a stop token, cancelling asks it
// to stop and waits for it, and when the task goes (with its owner) it cancels the work, so the
// outcome is delivered only while the owner lives and nothing runs on after it.
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace platform {

class Form;

class BackgroundTask {
 public:
  BackgroundTask() = default;
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Runs `work` on the worker thread, then `done` on the user-interface thread unless the work
  // was asked to stop. `work` must not touch windows or controls, and should return soon once its
  // token asks it to stop; `done` may touch anything. Work still running is cancelled first.
  void start(std::function<void(std::stop_token)> work, std::function<void()> done);

  // Asks the work to stop and waits until it has; its `done` is then never called.
  void cancel();

 private:
  std::jthread thread_;
  // Held by the task alone: a `done` queued for the user-interface thread runs only while it lives.
  std::shared_ptr<int> alive_;
};

// Hands the memory the process has freed back to the system. Work that builds large structures
// one after another calls it between them, so that what one step freed does not stay counted
// while the next one grows.
void returnFreedMemory();

// Runs `then` on the user-interface thread once `window` has been painted for the first time and
// the events queued by then have been handled (at once, from the event loop, when it already has).
// Nothing is called once the window is gone.
void whenShownAndIdle(Form& window, std::function<void()> then);

// Shows `window` and returns once it has been painted (or after `patienceMs`, should it never be,
// as when it opens minimised). Meanwhile the window system's other events are handled, but not the
// user's keys and clicks: they wait for the window that returns.
void showAndAwaitFirstPaint(Form& window, int patienceMs);

}  // namespace platform
