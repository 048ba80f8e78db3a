// SPDX-License-Identifier: MIT
#pragma once
// A temporary folder for one test, removed afterwards, with helpers to lay files into it.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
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

// The bytes of the file at `path`, or "<missing>" when it cannot be read.
QByteArray contentOf(const QString& path);

// The entries below `folder` that `filters` take, at any depth, relative to it and sorted.
QStringList entriesBelow(const QString& folder, QDir::Filters filters);

}  // namespace suite::test
