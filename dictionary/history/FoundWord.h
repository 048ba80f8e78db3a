// SPDX-License-Identifier: MIT
#pragma once
// A word a look-up found, as the learner keeps it: the word, its reading and its first meaning,
// in plain text.
#include <QString>

namespace Tavrel {

struct FoundWord {
  QString word;
  QString reading;
  QString meaning;
  bool operator==(const FoundWord&) const = default;
};

namespace history {

// `text` from a lexicon with its HTML character references (&#601;, &#x1D4;, &amp;) written out
// and its markup tags left out.
QString plainText(const QString& text);

// The first meaning of a lexicon's explanation: its first line, up to the first semicolon (ASCII or
// full-width), without surrounding blanks.
QString firstMeaning(const QString& explanation);

// The word as the Chinese-to-English lexicon renders it: "[xué xí] to learn; to study" gives the
// reading "xué xí" and the meaning "to learn".
FoundWord wordOfRendering(const QString& word, const QString& rendering);

}  // namespace history
}  // namespace Tavrel
