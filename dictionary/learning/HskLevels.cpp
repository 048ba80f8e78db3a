// SPDX-License-Identifier: MIT
#include "dictionary/learning/HskLevels.h"

#include "platform/CodePage.h"

namespace Tavrel::learning {

HskLevels::HskLevels(const QString& path) : lines_(path) {}

QString HskLevels::defaultPath() { return lexicon::dataFile(QStringLiteral("Data\\Levels.lxd")); }

// Index 0 reads the word-level digit of the value after the tab; index 1 reads the character-level
// digit.
int HskLevels::digit(const QString& text, int index) const {
  if (isEmpty() || text.isEmpty()) return 0;
  const QByteArray bytes = platform::toAnsi(text);
  // The keys are in the code page. A text that does not survive the round trip cannot match any
  // key, so it gets 0 instead of a look-up by a changed key.
  if (platform::fromAnsi(bytes) != text) return 0;
  const QByteArrayView value = lines_.valueOf(bytes);
  // A value too short for `index` gives 0. For example, a one-byte value asked for index 1.
  if (value.size() <= index) return 0;
  const char c = value[index];
  // Only '1' to '6' count. '3' gives 3, while '0' or any other byte gives 0.
  return c >= '1' && c <= '6' ? c - '0' : 0;
}

int HskLevels::wordLevel(const QString& word) const { return digit(word, 0); }

int HskLevels::characterLevel(QChar character) const { return digit(QString(character), 1); }

int HskLevels::levelOf(const QString& word) const {
  // The word's own level comes first. Only a one-character word with no word level falls back to
  // its character level; a longer unlisted word gives 0.
  if (const int level = wordLevel(word)) return level;
  return word.size() == 1 ? characterLevel(word[0]) : 0;
}

QString levelMark(int level) { return level > 0 ? QStringLiteral("HSK %1").arg(level) : QString(); }

QString levelName(int level) { return level > 0 ? QStringLiteral("HSK %1级").arg(level) : QString(); }

std::optional<QString> levelTag(const HskLevels& levels, const QString& word) {
  const int level = levels.levelOf(word);
  // Unlike levelMark, the tag has no space ("HSK3"), so it stays one Anki tag.
  return level > 0 ? std::optional(QStringLiteral("HSK%1").arg(level)) : std::nullopt;
}

}  // namespace Tavrel::learning
