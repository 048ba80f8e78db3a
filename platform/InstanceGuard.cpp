#include "InstanceGuard.h"

#include "TempPath.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kConnectPatienceMs = 3000;
constexpr int kAnswerPatienceMs = 2000;
// The longest line either side reads; a connection that sends more is ended unanswered.
constexpr qsizetype kMaxLineBytes = 4096;
// How long the first instance keeps a connection that has not yet sent its whole line.
constexpr int kPeerPatienceMs = 10000;

// A file-name-safe form of the title: letters, digits, "-" and "_" as they are, every other
// byte of its UTF-8 form as two hex digits.
QString safeName(const QString& title) {
  QString name;
  for (char c : title.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '_')
      name += QChar(byte);
    else
      name += QString::asprintf("%02x", byte);
  }
  return name;
}

QString basePath(const QString& title) {
  const QString folder = privateTempFolder();
  return folder.isEmpty() ? QString() : folder + QStringLiteral("instance-") + safeName(title);
}

// The socket address beside the lock at `base`; false when there is no private folder or the
// path does not fit in an address.
bool socketAddress(const QString& base, sockaddr_un& address) {
  if (base.isEmpty()) return false;
  const QByteArray path = QFile::encodeName(base + QStringLiteral(".sock"));
  address = {};
  address.sun_family = AF_UNIX;
  if (static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

const sockaddr* asSockaddr(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address);
}

// True when the process at the other end of the connected socket `fd` runs as this user.
bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// A file descriptor closed when it goes out of scope.
struct OwnedFd {
  explicit OwnedFd(int value) : fd(value) {}
  ~OwnedFd() {
    if (fd >= 0) ::close(fd);
  }
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  int fd;
};

// One connection to the first instance. Reads the caption line as it arrives, without ever
// waiting for it, answers and ends. A connection that closes early, sends an over-long line or
// stays silent too long is ended unanswered.
class Peer : public QObject {
 public:
  Peer(int fd, QObject* parent) : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    QTimer::singleShot(kPeerPatienceMs, this, [this] { end(); });
  }
  ~Peer() override {
    notifier_.setEnabled(false);
    ::close(fd_);
  }

 private:
  void readAvailable() {
    char chunk[512];
    for (;;) {
      const ssize_t n = ::read(fd_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest is on its way
      if (n <= 0) return end();
      line_.append(chunk, n);
      const qsizetype newline = line_.indexOf('\n');
      if (newline > kMaxLineBytes || (newline < 0 && line_.size() > kMaxLineBytes)) return end();
      if (newline >= 0) {
        answer(QString::fromUtf8(line_.first(newline)));
        return end();
      }
    }
  }

  void answer(const QString& caption) {
    const char* reply = activateLocalWindow(caption) ? "1\n" : "0\n";
    // Two bytes always fit in a fresh connection's buffer; a peer that has gone needs no answer.
    ::send(fd_, reply, 2, MSG_NOSIGNAL);
  }

  // Stops reading and deletes this connection once control is back in the event loop.
  void end() {
    if (!notifier_.isEnabled()) return;
    notifier_.setEnabled(false);
    deleteLater();
  }

  int fd_;
  QSocketNotifier notifier_;
  QByteArray line_;
};

// True when some process holds the instance lock at `base`.
bool lockIsHeld(const QString& base) {
  const OwnedFd lock(::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(), O_RDWR | O_CLOEXEC));
  return lock.fd >= 0 && ::flock(lock.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Waits until `fd` is ready for `events` or `deadline` passes; false on the latter or an error.
bool waitUntilReady(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
    if (ready > 0) return true;  // hang-ups and errors too: the next read or send reports them
    if (ready == 0 || errno != EINTR) return false;
  }
}

// A connection to the socket at `address`, retried while the first instance may not be
// listening yet; -1 when none was made in time.
int connectPatiently(const sockaddr_un& address) {
  const QDeadlineTimer deadline(kConnectPatienceMs);
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, asSockaddr(address), sizeof address) == 0) return fd;
    ::close(fd);
    if (deadline.hasExpired()) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool sendAll(int fd, const QByteArray& bytes) {
  const QDeadlineTimer deadline(kAnswerPatienceMs);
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

// The first line the other end sends, without its "\n"; empty when none came in time.
QByteArray receiveLine(int fd) {
  const QDeadlineTimer deadline(kAnswerPatienceMs);
  QByteArray received;
  char chunk[64];
  for (;;) {
    const qsizetype newline = received.indexOf('\n');
    if (newline >= 0) return received.first(newline);
    if (received.size() > kMaxLineBytes || !waitUntilReady(fd, POLLIN, deadline)) return {};
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0)
      received.append(chunk, n);
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
      return {};  // ended or failed before a whole line
  }
}

}  // namespace

InstanceGuard::InstanceGuard(const QString& title) {
  const QString base = basePath(title);
  sockaddr_un address;
  // Without a private folder, or with a socket path too long for an address, no later instance
  // could reach this one: run unguarded rather than not at all.
  if (!socketAddress(base, address)) return;
  lockFd_ = ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    anotherRunning_ = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
  listen(address);
}

InstanceGuard::~InstanceGuard() {
  listener_.reset();  // and with it the open connections
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.constData());  // while the lock is still held
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

void InstanceGuard::listen(const sockaddr_un& address) {
  // Holding the lock, any socket file left at this path is a crashed instance's.
  ::unlink(address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // Owner-only before it listens, so before anyone can connect; the private folder is the
  // first guard.
  if (::bind(fd, asSockaddr(address), sizeof address) != 0) {
    ::close(fd);
    return;
  }
  if (::chmod(address.sun_path, 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    ::unlink(address.sun_path);
    return;
  }
  listenFd_ = fd;
  socketPath_ = address.sun_path;
  listener_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(listener_.get(), &QSocketNotifier::activated, listener_.get(), [this] { acceptPeers(); });
}

void InstanceGuard::acceptPeers() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none left, or the next notice tries again
    }
    if (peerIsThisUser(fd))
      new Peer(fd, listener_.get());
    else
      ::close(fd);
  }
}

bool InstanceGuard::requestActivation(const QString& title, const QString& caption) {
  const QString base = basePath(title);
  sockaddr_un address;
  if (!socketAddress(base, address) || !lockIsHeld(base)) return false;
  const OwnedFd socket(connectPatiently(address));
  if (socket.fd < 0 || !peerIsThisUser(socket.fd)) return false;
  if (!sendAll(socket.fd, caption.toUtf8() + '\n')) return false;
  return receiveLine(socket.fd).startsWith('1');
}

bool activateLocalWindow(const QString& caption) {
  QWidget* match = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isWindow() || w->isHidden()) continue;
    if (w->windowTitle() == caption) {
      match = w;
      break;
    }
    if (!match && w->windowTitle().startsWith(caption)) match = w;
  }
  if (!match) return false;
  if (match->isMinimized()) match->showNormal();
  match->raise();
  match->activateWindow();
  return true;
}

}  // namespace platform
