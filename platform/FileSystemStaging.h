// SPDX-License-Identifier: MIT
#pragma once
// Replacing a set of files all together or not at all, for installers.
//
// Each file is first written beside its target under a hidden name of its set
// (".tavrel-staged-<set>-<n>", the set being random), copied in bounded memory and synced to disk.
// commit() renames the staged files into place only once all are staged. A file it replaces is
// first kept under a second name (a hard link, or where none can be made, the file itself moved
// aside), so that a rename that fails can put back every file already replaced; a file that cannot
// be kept is not replaced. Whatever fails, the staged files and the folders made for them are
// removed, and the previous files stay as they were.
//
// While a set lives it holds a lock file in each folder it stages into
// (".tavrel-staged-<set>.lock"). A set whose process was killed leaves its files and that lock
// behind; the next set that stages into the folder finds the lock free, which proves its owner
// gone, and removes that set's files.
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Why a file cannot be written at `target` (a path of the platform) now, or an empty text when it
// can: a name longer than the file system takes, something other than a file in its place, a
// file where a folder must be, or a folder the user may not write in. Folders that do not exist
// yet count as writable when the nearest existing one is.
QString writeProblem(const QString& target);

class StagedFiles {
 public:
  StagedFiles() = default;
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Stages a copy of the file `source`, with its permissions, to become `target`. False when it
  // cannot; error() says why.
  bool stageCopy(const QString& source, const QString& target);
  // Stages `contents`, with the permissions of the file `permissionsOf`, to become `target`.
  bool stageContents(const QByteArray& contents, const QString& permissionsOf, const QString& target);

  // Renames every staged file over its target. False when one fails; then every target is as it
  // was before.
  bool commit();

  QString error() const { return error_; }

  // The start of every name a set uses beside its targets.
  static constexpr char kNamePrefix[] = ".tavrel-staged-";

 private:
  struct Entry {
    QByteArray staged;
    QByteArray target;
    QByteArray backup;        // the replaced file's second name while committing; empty when none
    bool backupMoved = false;  // the replaced file itself was moved there, not linked
  };
  struct FolderLock {
    QByteArray folder;
    QByteArray path;
    int fd = -1;
  };

  bool prepare(const QString& target, Entry& entry);
  bool lockFolder(const QByteArray& folder);
  bool keepReplaced(Entry& entry);
  bool fail(const QString& message);
  void putBack(Entry& entry);
  void rollBack(qsizetype committed);
  void removeStaged();
  void releaseLocks();

  QByteArray setName_;  // ".tavrel-staged-<set>"
  QList<Entry> entries_;
  QList<FolderLock> locks_;
  QList<QByteArray> madeFolders_;  // in the order made
  QString error_;
  bool committed_ = false;
};

}  // namespace platform
