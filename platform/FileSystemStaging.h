#pragma once
// Replacing a set of files all together or not at all, for installers.
//
// Each file is first written beside its target under a short hidden name, copied in bounded
// memory and synced to disk. commit() renames the staged files into place only once all are
// staged; a rename that fails puts back the files already replaced. Whatever fails, the staged
// files and the folders made for them are removed, and the previous files stay as they were.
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

 private:
  struct Entry {
    QByteArray staged;
    QByteArray target;
    QByteArray backup;  // a second name of the replaced file while committing; empty when none
  };

  bool prepare(const QString& target, Entry& entry);
  bool fail(const QString& message);
  void rollBack(qsizetype committed);
  void removeStaged();

  QList<Entry> entries_;
  QList<QByteArray> madeFolders_;  // in the order made
  QString error_;
  bool committed_ = false;
};

}  // namespace platform
