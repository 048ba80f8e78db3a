// SPDX-License-Identifier: MIT
#pragma once
// An INF file as its sections and lines: "[name]" opens a section (sections of the same name are
// joined), "key = value, value" or a bare "value, value" makes a line. Names of sections and keys
// match without regard to case; ";" starts a comment outside quotes; a value in double quotes
// keeps its blanks, commas and semicolons, and "" inside it stands for one quote; a line ending in
// "\" goes on in the next one.
//
// The file is read as a stream, keeping only what the reader asks for, so that its size does not
// decide the memory it takes: only what is kept and the longest line (at most kMaxLineLength).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>

class QIODevice;

namespace inf {

struct InfLine {
  QString key;         // empty for a line without "="
  QStringList values;  // the comma-separated fields, trimmed and unquoted
};

// The longest physical line, in characters, that a file may hold.
constexpr qsizetype kMaxLineLength = 64 * 1024;

// Which sections and lines to keep while reading: asked with a section's lower-case name and no
// line when the section opens (false: none of it is kept), then with each of its lines.
using Keep = std::function<bool(const QString& section, const InfLine* line)>;

// How an INF file's text is written, and the length of its byte order mark.
enum class TextEncoding { Utf16LE, Utf16BE, Utf8, CodePage936 };
struct DetectedEncoding {
  TextEncoding encoding;
  int markBytes;
};

class InfFile {
 public:
  // Parses a whole INF text held in memory, keeping everything.
  static InfFile parse(const QByteArray& bytes);

  // Reads the INF file from `device` (which must be able to go back to its start) and adds what
  // `keep` takes to this file. Every read of one InfFile must be of the same file, whose encoding
  // the first read finds. The text is UTF-16 with its byte order mark, UTF-8 (a byte order
  // mark is skipped), or else code page 936. False, with `error` saying why, when the device
  // cannot be read or a line is too long.
  bool read(QIODevice& device, const Keep& keep, QString& error);

  bool hasSection(const QString& name) const;
  // The lines of a section, in file order; empty when it is missing.
  QList<InfLine> lines(const QString& name) const;
  // The fields of the first line with `key` in `section`, or nothing.
  std::optional<QStringList> values(const QString& section, const QString& key) const;

 private:
  std::map<QString, QList<InfLine>> sections_;  // keyed by lower-case name
  std::optional<DetectedEncoding> encoding_;
};

}  // namespace inf
