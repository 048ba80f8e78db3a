// SPDX-License-Identifier: MIT
#pragma once
// Reading the dictionary's line file: line by line from the first to the last.
#include "dictionary/LexiconFormat.h"
#include "platform/Events.h"
#include "platform/MappedFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Tavrel::lexicon {

// The first line of the file for which `passes` is true, yielding to the event loop after each
// line that does not pass; nothing when no line passes. The lines are read in place from the
// mapped file; a file that cannot be opened reads as empty.
template <typename Test>
std::optional<QByteArray> findLine(const QString& path, Test&& passes) {
  const platform::MappedFile file(path);
  const QByteArrayView text = file.bytes();
  file.prepare(0, text.size());
  std::optional<QByteArray> found;
  forEachLine(text, [&](QByteArrayView line, qsizetype) {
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
