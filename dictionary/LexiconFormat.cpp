// SPDX-License-Identifier: MIT
#include "dictionary/LexiconFormat.h"

#include "common/mdlCommon.h"
#include "platform/CodePage.h"

namespace Tavrel::lexicon {

QString trimmedWord(const QString& text) { return mdlCommon::TrimSpaces(text); }

QString englishKey(const QString& word) { return word.toUpper(); }

std::optional<QString> lineCharacter(QByteArrayView line) {
  const qsizetype equals = line.indexOf(kCharacterSeparator);
  // A character takes one or two code-page bytes, so "=" must sit at index 1 or 2; "A=…" has it at
  // 1, a two-byte character at 2.
  if (equals != 1 && equals != 2) return std::nullopt;
  const QByteArrayView bytes = line.first(equals);
  QString character = platform::fromAnsi(bytes);
  // The round trip rejects bytes that do not come back from one character, matching the prefix
  // that findCharacter builds.
  if (character.size() != 1 || platform::toAnsi(character) != bytes) return std::nullopt;
  return character;
}

std::optional<CharacterEntry> characterEntry(QByteArrayView line) {
  // The splitter appends FieldsOf's result and never yields.
  return characterEntry(platform::fromAnsi(line), [](const QString& text, QChar separator, QStringList& fields) {
    fields += mdlCommon::FieldsOf(text, separator);
  });
}

}  // namespace Tavrel::lexicon
