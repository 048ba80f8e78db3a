// SPDX-License-Identifier: MIT
#pragma once
// One of the learner's own files under $XDG_DATA_HOME/tavrel-suite/ (by default
// ~/.local/share/tavrel-suite/), read whole and written through the suite's one safe way of
// writing a file, so that a crash while saving leaves the old file or the new one, never a part.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace Tavrel::history {

// The folder of the learner's own files; empty when the user has no home folder.
QString userStateFolder();

class UserStateFile {
 public:
  // `fileName` inside userStateFolder().
  explicit UserStateFile(QString fileName);

  struct Loaded {
    QByteArray bytes;     // empty when there is no file yet
    QString setAsideAs;   // where a file that could not be read or understood now is
    bool kept = true;     // false when such a file could not be moved away: the file is not saved over
  };
  // Reads the file; `understood` tells whether its bytes are a file of ours. A file that cannot be
  // read or is not understood is renamed beside itself ("<name>.damaged-<date and time>") so that
  // nothing of it is lost and the next save starts a new one.
  Loaded load(const std::function<bool(const QByteArray&)>& understood);

  // Makes `bytes` the file's contents. False, with `error`, when it cannot (the old file then stays
  // as it was), or when a damaged file could not be moved away.
  bool save(const QByteArray& bytes, QString* error = nullptr) const;

  QString path() const;

 private:
  QString fileName_;
  bool mayWrite_ = true;
};

}  // namespace Tavrel::history
