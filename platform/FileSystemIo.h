// SPDX-License-Identifier: MIT
#pragma once
// Small POSIX helpers that the file services share: an owned descriptor, whole writes, random
// names and the reason of the last failed call.
#include <QByteArray>
#include <QString>

#include <utility>

namespace platform::fileio {

// A file descriptor that is closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool close();

 private:
  int fd_;
};

// Writes all `size` bytes, going on after interruptions. False on any error (errno says which).
bool writeAll(int fd, const char* data, qsizetype size);

// Creates a new file at `path` that nothing else can have made or linked there first, with the
// permissions `mode` less the user's umask. -1 when it cannot (errno says why).
int createExclusive(const QByteArray& path, unsigned mode);

// `count` random bytes as lower-case hex digits, from the system's random source.
QByteArray randomHex(int count);

// The folder part of an absolute path ("/" for a file at the root).
QByteArray parentOf(const QByteArray& path);

// The message of the current errno.
QString describeErrno();

}  // namespace platform::fileio
