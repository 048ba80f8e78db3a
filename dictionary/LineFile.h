#pragma once
// Reading the dictionary's line file: line by line from the first to the last.
#include "platform/Events.h"
#include "platform/MappedFile.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <optional>

namespace Tavrel::lexicon {

// Calls `visit` with each line of `text` in turn (a line ends at CR or CR LF, the end marker not
// part of it; a lone LF stays inside the line) until it returns true.
template <typename Visit>
void forEachLine(QByteArrayView text, Visit&& visit) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    const char* eol = static_cast<const char*>(memchr(p, '\r', end - p));
    if (!eol) eol = end;
    if (visit(QByteArrayView(p, eol - p))) return;
    p = eol;
    if (p < end && ++p < end && *p == '\n') ++p;
  }
}

// The first line of the file for which `passes` is true, yielding to the event loop after each
// line that does not pass; nothing when no line passes. The lines are read in place from the
// mapped file; a file that cannot be opened reads as empty.
template <typename Test>
std::optional<QByteArray> findLine(const QString& path, Test&& passes) {
  const platform::MappedFile file(path);
  const QByteArrayView text = file.bytes();
  file.prepare(0, text.size());
  std::optional<QByteArray> found;
  forEachLine(text, [&](QByteArrayView line) {
    if (passes(line)) {
      found = line.toByteArray();
      return true;
    }
    platform::DoEvents();
    return false;
  });
  return found;
}

}  // namespace Tavrel::lexicon
