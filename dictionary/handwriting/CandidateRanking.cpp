// SPDX-License-Identifier: MIT
#include "dictionary/handwriting/CandidateRanking.h"

#include <algorithm>
#include <cstdlib>

namespace Tavrel::handwriting {
namespace {

// Weights on the recogniser's scale (its scores mostly lie between -1 and 1), tuned on writing
// generated from stroke data (bench_handwriting): each stroke drawn beyond the character's own
// count costs 0.3. A character with more strokes than drawn so far may still be being written, so
// each missing stroke costs only 0.1. Each step of GB 2312 level is worth 0.15, so a common
// character passes a rare one whose score is up to 0.3 better.
constexpr float kPerStrokeTooMany = 0.3f;
constexpr float kPerStrokeMissing = 0.1f;
constexpr float kPerLevel = 0.15f;

float strokePenalty(int drawn, int strokes) {
  if (strokes < 0) return 0;
  const int off = drawn - strokes;
  return off > 0 ? kPerStrokeTooMany * float(off) : kPerStrokeMissing * float(-off);
}

}  // namespace

QStringList rankCandidates(const std::vector<Candidate>& recognized, int drawnStrokes, const FactsOf& factsOf,
                           int count) {
  struct Ranked {
    QString character;
    float rank;
  };
  std::vector<Ranked> ranked;
  for (std::size_t i = 0; i < recognized.size(); ++i) {
    const Candidate& c = recognized[i];
    if (c.character.size() != 1) continue;
    const auto facts = factsOf(c.character[0]);
    if (!facts) continue;
    const float rank = c.score - strokePenalty(drawnStrokes, facts->strokes) + kPerLevel * float(int(facts->level));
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
