// SPDX-License-Identifier: MIT
#include "MenuEntry.h"

#include <QDir>
#include <QList>

namespace inf {
namespace {

bool isRelativeProgram(const QByteArray& path) { return path.startsWith("./") || path.startsWith("../"); }

QByteArray absolute(const QByteArray& relative, const QString& folder) {
  return QDir::cleanPath(folder + u'/' + QString::fromUtf8(relative)).toUtf8();
}

// A string value escapes its backslashes and the characters that would end or bend its line.
QByteArray asString(QByteArray text) {
  return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
}

// An Exec argument: quoted, with backslash, quote, backquote and dollar escaped inside the quotes,
// then escaped again as a string value, with "%" doubled as field codes demand.
QByteArray asExecArgument(const QByteArray& path) {
  QByteArray quoted;
  for (const char c : path) {
    if (c == '\\' || c == '"' || c == '`' || c == '$') quoted += '\\';
    quoted += c;
  }
  return asString('"' + quoted + '"').replace("%", "%%");
}

QByteArray rewritten(const QByteArray& line, const QString& folder) {
  if (line.startsWith("TryExec=")) {
    const QByteArray value = line.mid(8).trimmed();
    return isRelativeProgram(value) ? "TryExec=" + asString(absolute(value, folder)) : line;
  }
  if (line.startsWith("Exec=")) {
    const QByteArray value = line.mid(5).trimmed();
    const qsizetype blank = value.indexOf(' ');
    const QByteArray program = blank < 0 ? value : value.left(blank);
    if (!isRelativeProgram(program)) return line;
    return "Exec=" + asExecArgument(absolute(program, folder)) + (blank < 0 ? QByteArray() : value.mid(blank));
  }
  return line;
}

}  // namespace

bool isMenuEntry(const QString& fileName) { return fileName.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive); }

QByteArray withAbsoluteProgramPaths(const QByteArray& entry, const QString& entryFolder) {
  QList<QByteArray> lines = entry.split('\n');
  for (QByteArray& line : lines) {
    const bool crlf = line.endsWith('\r');
    if (crlf) line.chop(1);
    line = rewritten(line, entryFolder);
    if (crlf) line += '\r';
  }
  return lines.join('\n');
}

}  // namespace inf
