#pragma once
// A temporary folder for one test, removed afterwards, with helpers to lay files into it.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace suite::test {

class TempDir {
 public:
  TempDir();

  // The folder, without a trailing separator.
  QString path() const { return dir_.path(); }

  // The full path of `relative` ("/" or "\" separated) inside the folder.
  QString file(const QString& relative) const;

  // Writes `bytes` to `relative`, making its folders; returns the full path.
  QString write(const QString& relative, const QByteArray& bytes) const;

  // Makes the folder `relative`; returns the full path.
  QString mkdir(const QString& relative) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace suite::test
