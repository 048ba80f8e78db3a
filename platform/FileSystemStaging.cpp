#include "FileSystemStaging.h"

#include "FileSystem.h"

#include <QDir>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr qsizetype kCopyChunk = 64 * 1024;

QString describeErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

QString shown(const QByteArray& path) { return pathFromBytes(path); }

QByteArray parentOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray cleanedBytes(const QString& path) { return pathBytes(QDir::cleanPath(nativePath(path))); }

// A file descriptor that is closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

bool writeAll(int fd, const char* data, qsizetype size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size_t(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Makes a staged file that nothing else can have made or linked there first.
int createStaged(const QByteArray& staged) {
  return ::open(staged.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Gives a staged file that holds all its bytes the permissions of `mode`, puts it on disk and
// closes it.
bool finishStaged(Fd& out, mode_t mode) {
  return ::fchmod(out.get(), mode & 0777) == 0 && ::fsync(out.get()) == 0 && ::close(out.release()) == 0;
}

// Why a file could not be made beside `target`, or written as `target`, after the call that failed.
QString cannotWriteIn(const QByteArray& target) {
  return QStringLiteral("cannot write in %1: %2").arg(shown(parentOf(target)), describeErrno());
}
QString cannotWrite(const QByteArray& target) {
  return QStringLiteral("cannot write %1: %2").arg(shown(target), describeErrno());
}

// The nearest folder of `path` that exists, or an explanation of why there is none usable.
QString nearestFolderProblem(QByteArray folder) {
  for (;;) {
    struct stat info {};
    if (::stat(folder.constData(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return QStringLiteral("%1 is not a folder").arg(shown(folder));
      if (::access(folder.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("cannot write in %1: %2").arg(shown(folder), describeErrno());
      return {};
    }
    if (errno != ENOENT && errno != ENOTDIR) return QStringLiteral("cannot reach %1: %2").arg(shown(folder), describeErrno());
    if (folder == "/") return QStringLiteral("there is no folder to write %1 in").arg(shown(folder));
    folder = parentOf(folder);
  }
}

}  // namespace

QString writeProblem(const QString& target) {
  const QByteArray path = cleanedBytes(target);
  if (!path.startsWith('/')) return QStringLiteral("%1 is not an absolute path").arg(target);
  if (path.size() >= PATH_MAX)
    return QStringLiteral("the path %1 is too long (%2 bytes; at most %3)").arg(shown(path)).arg(path.size()).arg(PATH_MAX - 1);
  for (const QByteArray& name : path.split('/')) {
    if (name.size() > NAME_MAX)
      return QStringLiteral("the name \"%1\" is too long (%2 bytes; at most %3)").arg(shown(name)).arg(name.size()).arg(NAME_MAX);
  }
  struct stat info {};
  if (::lstat(path.constData(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return QStringLiteral("%1 is a folder").arg(shown(path));
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return QStringLiteral("%1 is not a plain file").arg(shown(path));
  }
  return nearestFolderProblem(parentOf(path));
}

StagedFiles::~StagedFiles() {
  if (!committed_) removeStaged();
}

bool StagedFiles::fail(const QString& message) {
  error_ = message;
  return false;
}

// Checks the target, makes its missing folders and picks the staging name beside it.
bool StagedFiles::prepare(const QString& target, Entry& entry) {
  if (const QString problem = writeProblem(target); !problem.isEmpty()) return fail(problem);
  entry.target = cleanedBytes(target);
  const QByteArray folder = parentOf(entry.target);

  QList<QByteArray> missing;
  struct stat info {};
  for (QByteArray f = folder; ::stat(f.constData(), &info) != 0; f = parentOf(f)) missing.prepend(f);
  for (const QByteArray& f : missing) {
    if (::mkdir(f.constData(), 0755) != 0) return fail(QStringLiteral("cannot make folder %1: %2").arg(shown(f), describeErrno()));
    madeFolders_ << f;
  }
  entry.staged = folder + "/.staged-" + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(entries_.size());
  return true;
}

bool StagedFiles::stageCopy(const QString& source, const QString& target) {
  Entry entry;
  if (!prepare(target, entry)) return false;
  const QByteArray sourcePath = pathBytes(nativePath(source));
  Fd in(::open(sourcePath.constData(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (!in.valid() || ::fstat(in.get(), &info) != 0) return fail(QStringLiteral("cannot read %1: %2").arg(source, describeErrno()));
  if (!S_ISREG(info.st_mode)) return fail(QStringLiteral("%1 is not a plain file").arg(source));

  Fd out(createStaged(entry.staged));
  if (!out.valid()) return fail(cannotWriteIn(entry.target));
  entries_ << entry;

  std::array<char, kCopyChunk> buffer;
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(QStringLiteral("cannot read %1: %2").arg(source, describeErrno()));
    if (got == 0) break;
    if (!writeAll(out.get(), buffer.data(), got)) return fail(cannotWrite(entry.target));
  }
  if (!finishStaged(out, info.st_mode)) return fail(cannotWrite(entry.target));
  return true;
}

bool StagedFiles::stageContents(const QByteArray& contents, const QString& permissionsOf, const QString& target) {
  Entry entry;
  if (!prepare(target, entry)) return false;
  struct stat info {};
  if (::stat(pathBytes(nativePath(permissionsOf)).constData(), &info) != 0)
    return fail(QStringLiteral("cannot read %1: %2").arg(permissionsOf, describeErrno()));
  Fd out(createStaged(entry.staged));
  if (!out.valid()) return fail(cannotWriteIn(entry.target));
  entries_ << entry;
  if (!writeAll(out.get(), contents.constData(), contents.size()) || !finishStaged(out, info.st_mode))
    return fail(cannotWrite(entry.target));
  return true;
}

bool StagedFiles::commit() {
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // A second name for the file being replaced, so that a later failure can put it back.
    struct stat info {};
    if (::lstat(entry.target.constData(), &info) == 0) {
      const QByteArray backup = parentOf(entry.target) + "/.replaced-" + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(i);
      ::unlink(backup.constData());
      if (::link(entry.target.constData(), backup.constData()) == 0) entry.backup = backup;
    }
    if (::rename(entry.staged.constData(), entry.target.constData()) != 0) {
      fail(QStringLiteral("cannot replace %1: %2").arg(shown(entry.target), describeErrno()));
      rollBack(i);
      return false;
    }
    entry.staged.clear();
  }
  // The renames themselves reach the disk with their folders.
  QList<QByteArray> folders;
  for (const Entry& entry : entries_) {
    const QByteArray folder = parentOf(entry.target);
    if (folders.contains(folder)) continue;
    folders << folder;
    Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
  }
  for (const Entry& entry : entries_)
    if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
  committed_ = true;
  return true;
}

// Puts back what the first `committed` entries replaced, newest first.
void StagedFiles::rollBack(qsizetype committed) {
  for (qsizetype i = committed - 1; i >= 0; --i) {
    Entry& entry = entries_[i];
    if (!entry.backup.isEmpty()) {
      ::rename(entry.backup.constData(), entry.target.constData());
      entry.backup.clear();
    } else {
      ::unlink(entry.target.constData());
    }
  }
  removeStaged();
}

void StagedFiles::removeStaged() {
  for (Entry& entry : entries_) {
    if (!entry.staged.isEmpty()) ::unlink(entry.staged.constData());
    if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
  }
  entries_.clear();
  for (qsizetype i = madeFolders_.size() - 1; i >= 0; --i) ::rmdir(madeFolders_[i].constData());
  madeFolders_.clear();
}

}  // namespace platform
