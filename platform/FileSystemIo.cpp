// SPDX-License-Identifier: MIT
#include "FileSystemIo.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform::fileio {

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

// An empty descriptor counts as closed; release() clears fd_ before the close, so the destructor
// never closes it a second time.
bool Fd::close() { return fd_ < 0 || ::close(release()) == 0; }

bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size_t(size));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // A write that takes no bytes would loop forever, so it is reported as EIO.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

int createExclusive(const QByteArray& path, unsigned mode) {
  // O_EXCL with O_NOFOLLOW fails when any entry, a symbolic link included, already has the name.
  return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
}

QByteArray randomHex(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  // Each byte is 0 to 255; toHex doubles the length, so a count of 6 gives 12 digits.
  for (char& byte : bytes) byte = char(QRandomGenerator::system()->bounded(256));
  return bytes.toHex();
}

QByteArray parentOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  // "/name" (slash at 0) and a path without any slash both give "/"; "/a/b" gives "/a".
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QString describeErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace platform::fileio
