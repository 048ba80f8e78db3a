#pragma once
// Files mapped read-only into memory, so that a scan reads them in place without copying them.
#include <QByteArrayView>
#include <QString>

namespace platform {

// A whole file, mapped for the life of the object. A file that cannot be opened or mapped (a
// missing file, a folder) or that is empty gives no bytes. The mapping shows the file as it was
// when it was opened; should another program cut the file short meanwhile, the part beyond its new
// end reads as zero bytes instead of ending the program.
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
  const char* data_ = nullptr;
  qsizetype size_ = 0;
};

}  // namespace platform
