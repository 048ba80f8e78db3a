// SPDX-License-Identifier: MIT
#include "FileSystemStaging.h"

#include "FileSystem.h"
#include "FileSystemIo.h"

#include <QDir>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using fileio::describeErrno;
using fileio::Fd;
using fileio::parentOf;

constexpr qsizetype kCopyChunk = 64 * 1024;
constexpr char kLockSuffix[] = ".lock";
constexpr QByteArrayView kKeptSuffix = ".replaced";  // a replaced file kept for undoing

QString shown(const QByteArray& path) { return pathFromBytes(path); }

QByteArray cleanedBytes(const QString& path) { return pathBytes(QDir::cleanPath(nativePath(path))); }

// Makes a staged file that nothing else can have made or linked there first.
int createStaged(const QByteArray& staged) { return fileio::createExclusive(staged, 0600); }

// Gives a staged file that holds all its bytes the permissions of `mode`, puts it on disk and
// closes it.
bool finishStaged(Fd& out, mode_t mode) {
  return ::fchmod(out.get(), mode & 07777) == 0 && ::fsync(out.get()) == 0 && out.close();
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `fd` is still the file at `path`: nobody removed or replaced the name meanwhile.
bool stillNamed(int fd, const QByteArray& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(opened, named);
}

// The names in `folder`.
QList<QByteArray> namesIn(const QByteArray& folder) {
  QList<QByteArray> names;
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) names << QByteArray(entry->d_name);
  ::closedir(dir);
  return names;
}

// A plain file or a symbolic link of this user at `path`.
bool isOwnEntry(const QByteArray& path) {
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) &&
         info.st_uid == ::geteuid();
}

// The target names a set's lock file lists, by entry number: "<n>\0<name>\0" for each entry.
std::map<QByteArray, QByteArray> targetsListedIn(int lockFd) {
  QByteArray journal;
  std::array<char, 4096> buffer;
  for (ssize_t got; (got = ::pread(lockFd, buffer.data(), buffer.size(), journal.size())) > 0;) journal.append(buffer.data(), got);
  const QList<QByteArray> fields = journal.split('\0');
  std::map<QByteArray, QByteArray> targets;
  for (qsizetype i = 0; i + 1 < fields.size(); i += 2) targets[fields[i]] = fields[i + 1];
  return targets;
}

// Gives the kept file `kept` back its name `target` when nothing has that name now.
bool putBackIfGone(const QByteArray& kept, const QByteArray& target) {
  struct stat info {};
  return ::lstat(target.constData(), &info) != 0 && errno == ENOENT && ::rename(kept.constData(), target.constData()) == 0;
}

// Removes what sets of this user whose process has ended left in `folder`. A set's lock file that
// can be locked belongs to no living set (a set holds its lock from before its first file until
// after its last one is gone), so the files named after that set are its leftovers: staged copies
// are removed, and a file kept for undoing goes back to its name when a kill left that name empty
// (it was moved aside just before the staged file's rename), else it is removed.
void removeLeftovers(const QByteArray& folder) {
  const QList<QByteArray> names = namesIn(folder);
  for (const QByteArray& name : names) {
    if (!name.startsWith(StagedFiles::kNamePrefix) || !name.endsWith(kLockSuffix)) continue;
    const QByteArray lockPath = folder + '/' + name;
    if (!isOwnEntry(lockPath)) continue;
    Fd lock(::open(lockPath.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!lock.valid() || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 || !stillNamed(lock.get(), lockPath)) continue;
    const std::map<QByteArray, QByteArray> targets = targetsListedIn(lock.get());
    const QByteArray setFiles = name.chopped(int(std::strlen(kLockSuffix))) + '-';
    for (const QByteArray& other : names) {
      if (!other.startsWith(setFiles)) continue;
      const QByteArray path = folder + '/' + other;
      const QByteArray entry = other.mid(setFiles.size());  // "<n>", or "<n>.replaced" for a kept file
      if (entry.endsWith(kKeptSuffix)) {
        const auto target = targets.find(entry.chopped(kKeptSuffix.size()));
        if (target != targets.end() && putBackIfGone(path, folder + '/' + target->second)) continue;
      }
      if (isOwnEntry(path)) ::unlink(path.constData());
    }
    ::unlink(lockPath.constData());
  }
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
  releaseLocks();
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
  if (!lockFolder(folder)) return false;
  const QByteArray number = QByteArray::number(entries_.size());
  entry.staged = folder + '/' + setName_ + '-' + number;
  // The folder's lock file lists the target of each entry, for a cleaner after a kill.
  const QByteArray listed = number + '\0' + entry.target.mid(entry.target.lastIndexOf('/') + 1) + '\0';
  for (const FolderLock& lock : locks_)
    if (lock.folder == folder && !fileio::writeAll(lock.fd, listed.constData(), listed.size())) return fail(cannotWriteIn(lock.path));
  return true;
}

// Clears the leftovers of ended sets from `folder`, once per set and folder, and takes this set's
// lock there. A lock file that a cleaner removed between its making and its locking is made anew.
bool StagedFiles::lockFolder(const QByteArray& folder) {
  for (const FolderLock& lock : locks_)
    if (lock.folder == folder) return true;
  if (setName_.isEmpty()) setName_ = kNamePrefix + fileio::randomHex(8);
  removeLeftovers(folder);
  const QByteArray path = folder + '/' + setName_ + kLockSuffix;
  for (;;) {
    Fd lock(fileio::createExclusive(path, 0600));
    if (!lock.valid()) return fail(cannotWriteIn(path));
    if (::flock(lock.get(), LOCK_EX) != 0) return fail(cannotWriteIn(path));
    if (stillNamed(lock.get(), path)) {
      locks_ << FolderLock{folder, path, lock.release()};
      return true;
    }
  }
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
    if (!fileio::writeAll(out.get(), buffer.data(), got)) return fail(cannotWrite(entry.target));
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
  if (!fileio::writeAll(out.get(), contents.constData(), contents.size()) || !finishStaged(out, info.st_mode))
    return fail(cannotWrite(entry.target));
  return true;
}

bool StagedFiles::commit() {
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!keepReplaced(entry)) {
      rollBack(i);
      return false;
    }
    if (::rename(entry.staged.constData(), entry.target.constData()) != 0) {
      fail(QStringLiteral("cannot replace %1: %2").arg(shown(entry.target), describeErrno()));
      putBack(entry);
      rollBack(i);
      return false;
    }
    entry.staged.clear();
  }
  // The renames themselves reach the disk with their folders.
  for (const FolderLock& lock : locks_) {
    Fd fd(::open(lock.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
  }
  for (Entry& entry : entries_)
    if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
  entries_.clear();
  releaseLocks();
  committed_ = true;
  return true;
}

// Gives the file that the entry's target names now, if any, a second name that keeps it: a hard
// link where the file system and the file's owner allow one, else the file itself moved aside for
// the moment. False, with nothing changed, when neither can be done.
bool StagedFiles::keepReplaced(Entry& entry) {
  struct stat info {};
  if (::lstat(entry.target.constData(), &info) != 0) return true;  // nothing to replace
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))  // something took the target's place meanwhile
    return fail(QStringLiteral("cannot replace %1: it is %2").arg(shown(entry.target), S_ISDIR(info.st_mode) ? QStringLiteral("a folder") : QStringLiteral("not a plain file")));
  const QByteArray backup = entry.staged + kKeptSuffix.toByteArray();
  if (::link(entry.target.constData(), backup.constData()) == 0) {
    entry.backup = backup;
    return true;
  }
  if (::rename(entry.target.constData(), backup.constData()) == 0) {
    entry.backup = backup;
    entry.backupMoved = true;
    return true;
  }
  return fail(QStringLiteral("cannot replace %1: it cannot be kept for undoing: %2").arg(shown(entry.target), describeErrno()));
}

// Undoes keepReplaced for an entry whose staged file did not take the target's place.
void StagedFiles::putBack(Entry& entry) {
  if (entry.backup.isEmpty()) return;
  if (!entry.backupMoved || ::rename(entry.backup.constData(), entry.target.constData()) == 0) {
    if (!entry.backupMoved) ::unlink(entry.backup.constData());
    entry.backup.clear();
  }
}

// Puts back what the first `committed` entries replaced, newest first. A replaced file that cannot
// be put back stays under its second name, which the error gives; nothing removes it.
void StagedFiles::rollBack(qsizetype committed) {
  for (qsizetype i = committed - 1; i >= 0; --i) {
    Entry& entry = entries_[i];
    if (entry.backup.isEmpty()) {
      ::unlink(entry.target.constData());
    } else if (::rename(entry.backup.constData(), entry.target.constData()) == 0) {
      entry.backup.clear();
    }
  }
  for (Entry& entry : entries_) {
    if (entry.backup.isEmpty()) continue;
    error_ += QStringLiteral("; the previous %1 is kept as %2").arg(shown(entry.target), shown(entry.backup));
    entry.backup.clear();  // kept, not removed
  }
  removeStaged();
}

void StagedFiles::removeStaged() {
  for (Entry& entry : entries_) {
    if (!entry.staged.isEmpty()) ::unlink(entry.staged.constData());
    if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
  }
  entries_.clear();
  releaseLocks();
  for (qsizetype i = madeFolders_.size() - 1; i >= 0; --i) ::rmdir(madeFolders_[i].constData());
  madeFolders_.clear();
}

// Removes this set's lock files, after its last file; until then no cleaner touches the set.
void StagedFiles::releaseLocks() {
  for (const FolderLock& lock : locks_) {
    ::unlink(lock.path.constData());
    ::close(lock.fd);
  }
  locks_.clear();
}

}  // namespace platform
