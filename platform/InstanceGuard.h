// SPDX-License-Identifier: MIT
#pragma once
// One running instance per program and user: the first instance holds a lock file and listens on
// a local socket beside it, both in the private temporary folder and named after the program's
// title. A later instance finds the lock taken and asks through the socket for a window to be
// brought to the front: it sends the caption as one UTF-8 line and gets "1" or "0" back. The line
// may carry a message for the program after the caption: a tab, then the message's UTF-8 in
// base64. Only processes of the same user are answered; what they send is untrusted text.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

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

  // How long an activation request waits for the first instance to listen and to answer.
  struct Patience {
    int connectMs = 3000;
    int answerMs = 2000;
  };
  // Replaces the patience of later requests (tests that expect no answer need not sit it out).
  static void setPatience(const Patience& patience);

  // Asks the instance that runs under `title` to activate its window with `caption`, and hands
  // it `message` when not empty. Waits a short while for that instance to start listening;
  // returns its answer.
  static bool requestActivation(const QString& title, const QString& caption, const QString& message = {});

  // The longest message a request carries, in UTF-16 units; a longer one is cut.
  static constexpr qsizetype kMaxMessageLength = 512;

  // Receives the messages later instances send, once their window has been activated (a request
  // that activated nothing hands nothing on) and control is back in the event loop (so the
  // receiver may open modal windows). Messages that came in before a receiver was set are dropped.
  using MessageReceiver = std::function<void(const QString& message)>;
  static void setMessageReceiver(MessageReceiver receiver);

 private:
  void listen(const QByteArray& path);

  int lockFd_ = -1;
  bool anotherRunning_ = false;
  int listenFd_ = -1;
  QByteArray socketPath_;
  std::unique_ptr<QSocketNotifier> listener_;  // owns the open connections as its children
};

// Activates a top-level window of this process by caption (exact match first, then prefix).
bool activateLocalWindow(const QString& caption);

}  // namespace platform
