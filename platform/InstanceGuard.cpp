#include "InstanceGuard.h"

#include "TempPath.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kConnectPatienceMs = 3000;
constexpr int kAnswerPatienceMs = 2000;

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

}  // namespace

InstanceGuard::InstanceGuard(const QString& title) {
  const QString base = basePath(title);
  if (base.isEmpty()) return;  // no private folder: run unguarded rather than not at all
  lockFd_ = ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) return;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    anotherRunning_ = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
  listen(base + QStringLiteral(".sock"));
}

InstanceGuard::~InstanceGuard() {
  delete server_;
  if (lockFd_ >= 0) ::close(lockFd_);
}

void InstanceGuard::listen(const QString& socketPath) {
  // Holding the lock, any socket file left at this path is a crashed instance's.
  QLocalServer::removeServer(socketPath);
  server_ = new QLocalServer;
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath)) return;
  QObject::connect(server_, &QLocalServer::newConnection, server_, [server = server_] {
    while (QLocalSocket* peer = server->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
        if (!peer->canReadLine()) return;
        const QString caption = QString::fromUtf8(peer->readLine().chopped(1));
        peer->write(activateLocalWindow(caption) ? "1\n" : "0\n");
        peer->flush();
        peer->disconnectFromServer();
      });
    }
  });
}

// True when some process holds the instance lock at `base`.
static bool lockIsHeld(const QString& base) {
  const int fd = ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

bool InstanceGuard::requestActivation(const QString& title, const QString& caption) {
  const QString base = basePath(title);
  if (base.isEmpty() || !lockIsHeld(base)) return false;
  QLocalSocket socket;
  const QDeadlineTimer deadline(kConnectPatienceMs);
  for (;;) {
    socket.connectToServer(base + QStringLiteral(".sock"));
    if (socket.waitForConnected(200)) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);  // the first instance may not be listening yet
  }
  socket.write(caption.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(kAnswerPatienceMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerPatienceMs)) return false;
  }
  return socket.readLine().startsWith('1');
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
