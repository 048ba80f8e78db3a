// SPDX-License-Identifier: MIT
#include "dictionary/radicals/CharacterTable.h"

#include "common/mdlCommon.h"
#include "dictionary/LexiconFormat.h"
#include "platform/MappedFile.h"

#include <QSet>

namespace Tavrel::radicals {
namespace {

// Fields of a line after the character and "=", in the order the file gives them.
enum Field { TotalStrokes = 0, RadicalStrokes = 1, Radical = 2 };

constexpr int kMostStrokes = 99;

// The look-up trims the box's spaces, and a line that begins with ";" is a comment to it.
bool canBeLookedUp(QChar character) { return character != u' ' && character != u';'; }

}  // namespace

int strokeCountOf(const QString& field) {
  bool ok = false;
  const int count = mdlCommon::TrimSpaces(field).toInt(&ok);
  return ok && count >= 1 && count <= kMostStrokes ? count : kUnknownStrokes;
}

std::vector<CharacterRow> readCharacterTable(const QString& path) {
  using namespace lexicon;
  std::vector<CharacterRow> rows;
  QSet<QChar> seen;
  const platform::MappedFile file(path);
  const QByteArrayView text = file.bytes();
  file.prepare(0, text.size());
  forEachLine(text, [&](QByteArrayView line, qsizetype) {
    // The first line the look-up would match for a character, split as the look-up splits it.
    const std::optional<QString> character = lineCharacter(line);
    if (!character || !canBeLookedUp(character->at(0)) || seen.contains(character->at(0))) return false;
    const std::optional<CharacterEntry> entry = characterEntry(line);
    if (!entry) return false;
    seen.insert(character->at(0));
    rows.push_back({*character, strokeCountOf(entry->fields[TotalStrokes]),
                    strokeCountOf(entry->fields[RadicalStrokes]), mdlCommon::TrimSpaces(entry->fields[Radical])});
    return false;
  });
  return rows;
}

}  // namespace Tavrel::radicals
