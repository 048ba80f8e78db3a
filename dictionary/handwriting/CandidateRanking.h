// SPDX-License-Identifier: MIT
#pragma once
// Puts the candidates in the order a learner needs: the recogniser's matches by shape, and the
// characters whose stroke sequences fit the strokes drawn, each ranked by both matchers and by
// what the suite knows of the character. A character whose drawn strokes fit its sequence badly,
// or whose stroke count is far from the drawn one, loses ground; a character written often (or,
// where no weight is known, of the first level of GB 2312) wins over a rarer one at a close
// score; and a character the character file does not hold (so the look-up cannot find it) is
// left out.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Tavrel::handwriting {

struct Candidate {
  QString character;
  // The recogniser's, higher is better; nothing for a character only its stroke sequence offers.
  std::optional<float> score;
};

enum class Level { Rare = 0, Secondary = 1, Common = 2 };

struct CharacterFacts {
  int strokes = -1;  // total strokes; -1 when not known
  Level level = Level::Rare;
  std::int64_t uses = 0;  // how often the character is written in a large body of text; 0 when not known
  // How badly the strokes drawn fit the character's stroke sequence; nothing when it is not known.
  std::optional<float> sequenceCost;
};

// What the suite knows of a character; nothing when the character file does not hold it.
using FactsOf = std::function<std::optional<CharacterFacts>(QChar)>;

// The best `count` characters for strokes of which `drawnStrokes` were drawn, best first; none
// when the recogniser matched nothing.
QStringList rankCandidates(const std::vector<Candidate>& candidates, int drawnStrokes, const FactsOf& factsOf,
                           int count);

}  // namespace Tavrel::handwriting
