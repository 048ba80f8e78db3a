// SPDX-License-Identifier: MIT
#include "InstanceGuard.h"

#include "FileSystem.h"
#include "LocalSocket.h"
#include "TempPath.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

InstanceGuard::Patience activationPatience;
InstanceGuard::MessageReceiver messageReceiver;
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

// The longest title part of a file name that keeps the socket's address short (see socketPath).
constexpr qsizetype kLongestNamePart = 64;

// The common start of the lock's and the socket's paths: "instance-" and the title's safe name,
// or for a long title a digest of it.
QString basePath(const QString& title) {
  const QString folder = privateTempFolder();
  if (folder.isEmpty()) return {};
  QString name = safeName(title);
  if (name.size() > kLongestNamePart)
    name = QString::fromLatin1(QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha256).toHex().left(kLongestNamePart));
  return folder + QStringLiteral("instance-") + name;
}

QByteArray socketPath(const QString& base) { return pathBytes(base + QStringLiteral(".sock")); }
QByteArray lockPath(const QString& base) { return pathBytes(base + QStringLiteral(".lock")); }

// What a request line holds: a caption, then optionally a tab and a message in base64. A message
// that does not decode is dropped; the caption is still activated.
struct ActivationRequest {
  QString caption;
  QString message;
};

ActivationRequest requestFrom(const QByteArray& line) {
  const qsizetype tab = line.indexOf('\t');
  if (tab < 0) return {QString::fromUtf8(line), {}};
  const auto decoded = QByteArray::fromBase64Encoding(line.mid(tab + 1), QByteArray::AbortOnBase64DecodingErrors);
  QString message = decoded ? QString::fromUtf8(*decoded).left(InstanceGuard::kMaxMessageLength) : QString();
  return {QString::fromUtf8(line.first(tab)), message};
}

QByteArray requestLine(const QString& caption, const QString& message) {
  QByteArray line = caption.toUtf8();
  if (!message.isEmpty()) line += '\t' + message.left(InstanceGuard::kMaxMessageLength).toUtf8().toBase64();
  return line + '\n';
}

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
      received_.append(chunk, n);
      QByteArray caption;
      switch (localsocket::lineIn(received_, caption)) {
        case localsocket::LineState::Partial: continue;
        case localsocket::LineState::Complete: answer(caption); return end();
        case localsocket::LineState::TooLong: return end();
      }
    }
  }

  void answer(const QByteArray& line) {
    const ActivationRequest request = requestFrom(line);
    const bool activated = activateLocalWindow(request.caption);
    // Two bytes always fit in a fresh connection's buffer; a peer that has gone needs no answer.
    ::send(fd_, activated ? "1\n" : "0\n", 2, MSG_NOSIGNAL);
    if (activated && !request.message.isEmpty() && messageReceiver)
      QTimer::singleShot(0, qApp, [message = request.message] {
        if (messageReceiver) messageReceiver(message);
      });
  }

  // Stops reading and deletes this connection once control is back in the event loop.
  void end() {
    if (!notifier_.isEnabled()) return;
    notifier_.setEnabled(false);
    deleteLater();
  }

  int fd_;
  QSocketNotifier notifier_;
  QByteArray received_;
};

// True when some process holds the instance lock at `base`.
bool lockIsHeld(const QString& base) {
  const localsocket::OwnedFd lock(::open(lockPath(base).constData(), O_RDWR | O_CLOEXEC));
  return lock.fd >= 0 && ::flock(lock.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

InstanceGuard::InstanceGuard(const QString& title) {
  const QString base = basePath(title);
  // Without a private folder no later instance could find this one: run unguarded rather than not
  // at all.
  if (base.isEmpty()) return;
  lockFd_ = ::open(lockPath(base).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    anotherRunning_ = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
  listen(socketPath(base));
}

InstanceGuard::~InstanceGuard() {
  listener_.reset();  // and with it the open connections
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.constData());  // while the lock is still held
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

void InstanceGuard::listen(const QByteArray& path) {
  // Holding the lock, any socket file left at this path is a crashed instance's.
  const localsocket::AddressPath address(path);
  listenFd_ = address.path().isEmpty() ? -1 : localsocket::listenAt(address.path());
  if (listenFd_ < 0) return;
  socketPath_ = path;
  listener_ = std::make_unique<QSocketNotifier>(listenFd_, QSocketNotifier::Read);
  QObject::connect(listener_.get(), &QSocketNotifier::activated, listener_.get(), [this] {
    for (;;) {
      const int fd = localsocket::acceptFromThisUser(listenFd_);
      if (fd < 0) return;
      new Peer(fd, listener_.get());  // the listener owns its open connections
    }
  });
}

void InstanceGuard::setPatience(const Patience& patience) { activationPatience = patience; }

void InstanceGuard::setMessageReceiver(MessageReceiver receiver) { messageReceiver = std::move(receiver); }

bool InstanceGuard::requestActivation(const QString& title, const QString& caption, const QString& message) {
  const Patience patience = activationPatience;
  const QString base = basePath(title);
  if (base.isEmpty() || !lockIsHeld(base)) return false;
  const localsocket::AddressPath address(socketPath(base));
  if (address.path().isEmpty()) return false;
  const localsocket::OwnedFd socket(localsocket::connectTo(address.path(), patience.connectMs));
  return socket.fd >= 0 && localsocket::sendAll(socket.fd, requestLine(caption, message), patience.answerMs) &&
         localsocket::receiveLine(socket.fd, patience.answerMs).startsWith('1');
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
