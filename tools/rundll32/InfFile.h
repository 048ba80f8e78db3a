#pragma once
// An INF file as its sections and lines: "[name]" opens a section (sections of the same name are
// joined), "key = value, value" or a bare "value, value" makes a line. Names of sections and keys
// match without regard to case; ";" starts a comment outside quotes; a value in double quotes
// keeps its blanks, commas and semicolons, and "" inside it stands for one quote; a line ending in
// "\" goes on in the next one.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace inf {

struct InfLine {
  QString key;         // empty for a line without "="
  QStringList values;  // the comma-separated fields, trimmed and unquoted
};

class InfFile {
 public:
  // Parses the text of an INF file: UTF-16 with its byte order mark, UTF-8 (a byte order mark is
  // skipped), or else code page 936.
  static InfFile parse(const QByteArray& bytes);

  bool hasSection(const QString& name) const;
  // The lines of a section, in file order; empty when it is missing.
  QList<InfLine> lines(const QString& name) const;
  // The fields of the first line with `key` in `section`, or nothing.
  std::optional<QStringList> values(const QString& section, const QString& key) const;

 private:
  std::map<QString, QList<InfLine>> sections_;  // keyed by lower-case name
};

}  // namespace inf
