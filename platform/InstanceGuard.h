#pragma once
// One running instance per program and user: the first instance holds a lock file and listens on
// a local socket beside it, both in the private temporary folder and named after the program's
// title. A later instance finds the lock taken and asks through the socket for a window to be
// brought to the front.
#include <QString>

class QLocalServer;

namespace platform {

class InstanceGuard {
 public:
  // Tries to become the first instance of the program named `title`.
  explicit InstanceGuard(const QString& title);
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  // True when another process holds the lock.
  bool anotherIsRunning() const { return anotherRunning_; }

  // Asks the instance that runs under `title` to activate its window with `caption`.
  // Waits a short while for that instance to start listening; returns its answer.
  static bool requestActivation(const QString& title, const QString& caption);

 private:
  void listen(const QString& socketPath);

  int lockFd_ = -1;
  bool anotherRunning_ = false;
  QLocalServer* server_ = nullptr;
};

// Activates a top-level window of this process by caption (exact match first, then prefix).
bool activateLocalWindow(const QString& caption);

}  // namespace platform
