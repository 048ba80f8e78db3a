// SPDX-License-Identifier: MIT
#pragma once
// Stream sockets in the file system between processes of this user, carrying one line at a time.
// Every socket is non-blocking and closed on exec; every wait is bounded.
#include <QByteArray>

namespace platform::localsocket {

// The longest line either side takes.
constexpr qsizetype kMaxLineBytes = 4096;

// A file descriptor closed when it goes out of scope.
struct OwnedFd {
  explicit OwnedFd(int value) : fd(value) {}
  ~OwnedFd();
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  int fd;
};

// Whether `path` fits in a socket address.
bool fitsAddress(const QByteArray& path);

// A form of the socket path `path` that fits in a socket address. A path too long for one is
// reached through its folder, held open while this lives and named by its short
// "/proc/self/fd/<n>/" form; the file name itself must be short. Empty when neither fits.
class AddressPath {
 public:
  explicit AddressPath(const QByteArray& path);
  const QByteArray& path() const { return path_; }

 private:
  OwnedFd folder_{-1};
  QByteArray path_;
};

// A socket listening at `path`, owner-only from before it listens; a file left at `path` is
// replaced, so the caller must know it to be stale. -1 on failure.
int listenAt(const QByteArray& path);

// The next pending connection on `listenFd`; connections from other users are closed unanswered.
// -1 when none is left.
int acceptFromThisUser(int listenFd);

// A connection to a process of this user listening at `path`, retried for `patienceMs` while
// nobody listens yet; -1 when none was made.
int connectTo(const QByteArray& path, int patienceMs);

// Sends all of `bytes` within `patienceMs`.
bool sendAll(int fd, const QByteArray& bytes, int patienceMs);

// The first line the other end sends, without its "\n"; empty when none came within `patienceMs`
// or it was longer than kMaxLineBytes.
QByteArray receiveLine(int fd, int patienceMs);

// What `received` holds so far: a whole line (put in `line`, without its "\n"), the start of one,
// or more than a line may hold.
enum class LineState { Partial, Complete, TooLong };
LineState lineIn(const QByteArray& received, QByteArray& line);

}  // namespace platform::localsocket
