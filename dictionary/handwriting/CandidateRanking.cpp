// SPDX-License-Identifier: MIT
#include "dictionary/handwriting/CandidateRanking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tavrel::handwriting {
namespace {

// Weights on the recogniser's scale (its scores mostly lie between -1 and 1), tuned on writing
// generated from stroke data (bench_handwriting, seed 27; seeds 5 and 99 check them): each stroke
// drawn beyond the character's own count costs 0.6. A character with more strokes than drawn so
// far may still be being written, so each missing stroke costs only 0.25. How often a character
// is written weighs 0.3 per tenfold (是 passes 陡, written a thousand times less, at a score up
// to 0.9 worse), and each step of GB 2312 level adds 0.1 for the characters the weights leave out.
constexpr float kPerStrokeTooMany = 0.6f;
constexpr float kPerStrokeMissing = 0.25f;
constexpr float kPerUseDecade = 0.3f;
constexpr float kPerLevel = 0.1f;
// Each unit of sequence cost (a stroke of the wrong kind, missed or drawn too many) costs 0.8, up
// to 1.5 units: a learner who writes a stroke or two out of order still finds a character whose
// shape the recogniser matches well. A character without a known sequence counts one unit.
constexpr float kPerSequenceUnit = 0.8f;
constexpr float kMostSequenceUnits = 1.5f;
constexpr float kUnknownSequence = 1.0f;

float strokePenalty(int drawn, int strokes) {
  if (strokes < 0) return 0;
  const int off = drawn - strokes;
  return off > 0 ? kPerStrokeTooMany * float(off) : kPerStrokeMissing * float(-off);
}

}  // namespace

QStringList rankCandidates(const std::vector<Candidate>& candidates, int drawnStrokes, const FactsOf& factsOf,
                           int count) {
  // A character the recogniser did not list scores as its last one, at best.
  std::optional<float> lowest;
  for (const Candidate& c : candidates)
    if (c.score) lowest = std::min(*c.score, lowest.value_or(*c.score));
  if (!lowest) return {};

  struct Ranked {
    QString character;
    float rank;
  };
  std::vector<Ranked> ranked;
  for (const Candidate& c : candidates) {
    if (c.character.size() != 1) continue;
    const auto facts = factsOf(c.character[0]);
    if (!facts) continue;
    const float sequence = std::min(facts->sequenceCost.value_or(kUnknownSequence), kMostSequenceUnits);
    const float rank = c.score.value_or(*lowest) - strokePenalty(drawnStrokes, facts->strokes) -
                       kPerSequenceUnit * sequence + kPerLevel * float(int(facts->level)) +
                       kPerUseDecade * float(std::log10(1.0 + double(facts->uses)));
    ranked.push_back({c.character, rank});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.rank > b.rank; });
  QStringList best;
  for (const Ranked& r : ranked) {
    if (best.size() >= count) break;
    if (!best.contains(r.character)) best << r.character;
  }
  return best;
}

}  // namespace Tavrel::handwriting
