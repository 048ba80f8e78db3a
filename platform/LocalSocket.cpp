// SPDX-License-Identifier: MIT
#include "LocalSocket.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform::localsocket {
namespace {

// Zeroing the address first leaves the terminating NUL in place; a path as long as sun_path or
// longer is refused, since no room for that NUL would remain.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

const sockaddr* asSockaddr(const sockaddr_un& address) { return reinterpret_cast<const sockaddr*>(&address); }

// Non-blocking, so connect, accept, read and send never stall; every wait goes through poll with a
// deadline.
int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// True when the process at the other end of the connected socket `fd` runs as this user.
bool peerIsThisUser(int fd) {
  // SO_PEERCRED gives the credentials the other end had when it connected; they are compared with
  // this process's effective user.
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Waits until `fd` is ready for `events` or `deadline` passes; false on the latter or an error.
bool waitUntilReady(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    // The remaining time is computed again after each EINTR, so interruptions do not stretch the
    // total wait beyond the deadline.
    const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
    if (ready > 0) return true;  // hang-ups and errors too: the next read or send reports them
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

// Callers that hand a descriptor on set fd to -1 first, as listenAt and connectTo do, so it is not
// closed here.
OwnedFd::~OwnedFd() {
  if (fd >= 0) ::close(fd);
}

bool fitsAddress(const QByteArray& path) {
  sockaddr_un address;
  return addressOf(path, address);
}

// A path that fits is used as it is. Otherwise the folder is opened and named through the
// process's own descriptor: with fd 7 and file "instance-x.sock" the address becomes
// "/proc/self/fd/7/instance-x.sock".
AddressPath::AddressPath(const QByteArray& path) {
  if (fitsAddress(path)) {
    path_ = path;
    return;
  }
  const qsizetype slash = path.lastIndexOf('/');
  // No slash, or a file directly under the root, leaves the path empty.
  if (slash <= 0) return;
  folder_.fd = ::open(path.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_.fd < 0) return;
  const QByteArray viaFolder = "/proc/self/fd/" + QByteArray::number(folder_.fd) + path.mid(slash);
  // When even the short form is too long, the path stays empty; the folder descriptor is still
  // closed only when this object goes.
  if (fitsAddress(viaFolder)) path_ = viaFolder;
}

int listenAt(const QByteArray& path) {
  sockaddr_un address;
  if (!addressOf(path, address)) return -1;
  ::unlink(address.sun_path);
  OwnedFd socket(newSocket());
  if (socket.fd < 0 || ::bind(socket.fd, asSockaddr(address), sizeof address) != 0) return -1;
  // Owner-only before it listens, so before anyone can connect.
  if (::chmod(address.sun_path, 0600) != 0 || ::listen(socket.fd, SOMAXCONN) != 0) {
    ::unlink(address.sun_path);
    return -1;
  }
  const int listening = socket.fd;
  socket.fd = -1;
  return listening;
}

int acceptFromThisUser(int listenFd) {
  for (;;) {
    // accept4 makes the new descriptor non-blocking and close-on-exec in the same call.
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // EAGAIN means the queue is empty; ECONNABORTED only drops that one connection, so the loop
      // goes on.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return -1;  // none left, or the next notice tries again
    }
    if (peerIsThisUser(fd)) return fd;
    ::close(fd);
  }
}

int connectTo(const QByteArray& path, int patienceMs) {
  sockaddr_un address;
  if (!addressOf(path, address)) return -1;
  const QDeadlineTimer deadline(patienceMs);
  for (;;) {
    // A fresh socket for every attempt, since a socket whose connect failed is not reused.
    OwnedFd socket(newSocket());
    if (socket.fd < 0) return -1;
    // Any failure (no file yet, nobody listening, full backlog) is retried every 50 ms until the
    // deadline: about 60 attempts for 3000 ms. A listener of another user ends the attempts at
    // once.
    if (::connect(socket.fd, asSockaddr(address), sizeof address) == 0) {
      if (!peerIsThisUser(socket.fd)) return -1;
      const int connected = socket.fd;
      socket.fd = -1;
      return connected;
    }
    // The deadline is checked only after an attempt, so a patience of 0 still tries once.
    if (deadline.hasExpired()) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// All waits share one deadline across partial sends; a send that returns 0 or fails with anything
// but EINTR or EAGAIN ends with false. Empty bytes return true at once.
bool sendAll(int fd, const QByteArray& bytes, int patienceMs) {
  const QDeadlineTimer deadline(patienceMs);
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (n > 0)
      sent += n;
    else if (n < 0 && errno == EINTR)
      continue;
    else if (!(n < 0 && errno == EAGAIN && waitUntilReady(fd, POLLOUT, deadline)))
      return false;
  }
  return true;
}

// The buffer is checked before every read, and the deadline covers the whole line, not each chunk.
// An empty line comes back empty, the same as a failure.
QByteArray receiveLine(int fd, int patienceMs) {
  const QDeadlineTimer deadline(patienceMs);
  QByteArray received;
  char chunk[64];
  for (;;) {
    QByteArray line;
    switch (lineIn(received, line)) {
      case LineState::Complete: return line;
      case LineState::TooLong: return {};
      case LineState::Partial: break;
    }
    if (!waitUntilReady(fd, POLLIN, deadline)) return {};
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0)
      received.append(chunk, n);
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
      return {};  // ended or failed before a whole line
  }
}

// With kMaxLineBytes 4096, a newline at index 4096 still gives a Complete 4096-byte line, while
// 4097 bytes without a newline are TooLong. Bytes after the first newline are left in `received`.
LineState lineIn(const QByteArray& received, QByteArray& line) {
  const qsizetype newline = received.indexOf('\n');
  if (newline > kMaxLineBytes || (newline < 0 && received.size() > kMaxLineBytes)) return LineState::TooLong;
  if (newline < 0) return LineState::Partial;
  line = received.first(newline);
  return LineState::Complete;
}

}  // namespace platform::localsocket
