// SPDX-License-Identifier: MIT
#pragma once
// Puts the recogniser's matches in the order a learner needs: what the suite knows of each
// character weighs in beside the recogniser's score. A character whose drawn stroke count is far
// from its own loses ground, a character written often (or, where no weight is known, of the first
// level of GB 2312) wins over a rarer one at a close score, and a character the character file
// does not hold (so the look-up cannot find it) is left out.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Tavrel::handwriting {

struct Candidate {
  QString character;
  float score;  // the recogniser's: higher is better
};

enum class Level { Rare = 0, Secondary = 1, Common = 2 };

struct CharacterFacts {
  int strokes = -1;  // total strokes; -1 when not known
  Level level = Level::Rare;
  std::int64_t uses = 0;  // how often the character is written in a large body of text; 0 when not known
};

// What the suite knows of a character; nothing when the character file does not hold it.
using FactsOf = std::function<std::optional<CharacterFacts>(QChar)>;

// The best `count` characters for strokes of which `drawnStrokes` were drawn, best first.
QStringList rankCandidates(const std::vector<Candidate>& recognized, int drawnStrokes, const FactsOf& factsOf,
                           int count);

}  // namespace Tavrel::handwriting
