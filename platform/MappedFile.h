// SPDX-License-Identifier: MIT
#pragma once
// Files mapped read-only into memory, so that a scan reads them in place without copying them.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// A whole file, mapped for the life of the object. A file that cannot be opened or mapped (a
// missing file, a folder) or that is empty gives no bytes. The mapping keeps the file that was
// opened: a file replaced by a new one meanwhile (as the suite's writers do) stays as it was, while
// writes into the same file show through. Should another program cut the file short, the part
// beyond its new end reads as zero bytes instead of ending the program. Where a file cannot be
// mapped, it is read into memory instead.
class MappedFile {
 public:
  explicit MappedFile(const QString& path);  // either path separator
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  QByteArrayView bytes() const { return QByteArrayView(data_, size_); }

  // Makes the pages of [offset, offset + length) present at once, which costs far less than
  // taking them one fault at a time when a scan is about to read them all.
  void prepare(qsizetype offset, qsizetype length) const;

 private:
  void readCopy(int fd);

  const char* data_ = nullptr;
  qsizetype size_ = 0;
  bool mapped_ = false;
  QByteArray copy_;  // the file's bytes when it is not mapped
};

}  // namespace platform
