// SPDX-License-Identifier: MIT
#pragma once
// PNG reader and writer. The reader is the kit's own decoder (zlib's inflater and crc32, with
// the built-in inflater when zlib reports an error); the writer encodes with zlib.
#include <QByteArray>
#include <QString>

class cls32bppDIB;

class clsPNGParser {
 public:
  // True when the data starts with the PNG signature, whatever the decoding outcome; the DIB holds
  // the image when decoding succeeded and is empty otherwise.
  bool LoadFile(const QString& Filename, cls32bppDIB& dibClass);
  // The same for `streamLength` bytes from `streamOffset` (0: to the end).
  bool LoadStream(const QByteArray& Stream, cls32bppDIB& dibClass, int streamOffset = 0, int streamLength = 0);
  // Writes cHost's image as PNG to the file, or, with an empty Filename, into outStream. RGBA with
  // straight alpha when the image has alpha, RGB otherwise.
  bool SaveTo(const QString& Filename, QByteArray& outStream, const cls32bppDIB& cHost);

  // For tests: decode with the built-in inflater only.
  void setUseZlib(bool use) { useZlib_ = use; }

 private:
  bool useZlib_ = true;
};
