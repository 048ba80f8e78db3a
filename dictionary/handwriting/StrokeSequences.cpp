// SPDX-License-Identifier: MIT
#include "dictionary/handwriting/StrokeSequences.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::handwriting {
namespace {

// Returned for a cost sure to exceed the bound; it compares above any finite bound, so a caller's
// `cost <= maxCost` test drops it.
constexpr float kNever = std::numeric_limits<float>::infinity();

// Any letter other than h, s, p, n or z costs 1, as much as a plainly wrong kind.
float letterCost(const KindCosts& drawn, char letter) {
  const auto kind = strokeKindOfLetter(letter);
  return kind ? drawn[*kind] : 1.0f;
}

}  // namespace

float sequenceCost(std::span<const KindCosts> drawn, std::string_view sequence, float bound) {
  // cost[i][j]: the first i drawn strokes against the first j letters (Damerau's edit distance).
  // Letters more than `bound` missed strokes beyond the drawn ones cannot bring the cost down.
  const std::size_t n = drawn.size();
  // A letter past n + bound/kStrokeMissed could only be reached by missing more than `bound` in
  // strokes. E.g. 3 drawn, bound 1.5: 3 + 1 + 1 = 5 letters are kept.
  if (std::isfinite(bound)) sequence = sequence.substr(0, n + std::size_t(bound / kStrokeMissed) + 1);
  const std::size_t m = sequence.size();
  std::vector<float> cost((n + 1) * (m + 1));
  const auto at = [&](std::size_t i, std::size_t j) -> float& { return cost[i * (m + 1) + j]; };
  // Row 0: j letters with nothing drawn, each one a missed stroke.
  for (std::size_t j = 0; j <= m; ++j) at(0, j) = kStrokeMissed * float(j);
  float previousRowBest = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    at(i, 0) = kStrokeMissed * float(i);
    float rowBest = at(i, 0);
    for (std::size_t j = 1; j <= m; ++j) {
      // Either the drawn stroke stands for the letter at its kind's cost, or a drawn stroke
      // matches no letter, or a letter is skipped.
      float best = std::min({at(i - 1, j - 1) + letterCost(drawn[i - 1], sequence[j - 1]),
                             at(i - 1, j) + kStrokeMissed, at(i, j - 1) + kStrokeMissed});
      // Two neighbouring strokes swapped: each drawn stroke is costed against the other's letter,
      // plus kSwapped. Because this reaches back two rows, the early exit below must see both of
      // the last two rows over the bound.
      if (i > 1 && j > 1)
        best = std::min(best, at(i - 2, j - 2) + kSwapped + letterCost(drawn[i - 1], sequence[j - 2]) +
                                  letterCost(drawn[i - 2], sequence[j - 1]));
      at(i, j) = best;
      rowBest = std::min(rowBest, best);
    }
    // Every later cell adds to a cell of one of the last two rows.
    if (rowBest > bound && previousRowBest > bound) return kNever;
    previousRowBest = rowBest;
  }
  // The strokes of the sequence still to be written are free.
  const float best = *std::min_element(cost.end() - std::ptrdiff_t(m + 1), cost.end());
  // The rows can each stay within the bound while the final best still exceeds it, so it is
  // checked once more.
  return best > bound ? kNever : best;
}

void StrokeSequences::add(QChar character, std::string order, std::string otherOrder, bool proposed) {
  // An empty order is ignored, and so is a second add for a character already held, so the first
  // one added stays.
  if (order.empty() || byCharacter_.contains(character)) return;
  // The index is taken before push_back, so it is the new entry's place in entries_.
  byCharacter_.insert(character, entries_.size());
  entries_.push_back({character, std::move(order), std::move(otherOrder), proposed});
}

float StrokeSequences::costOf(const Entry& entry, std::span<const KindCosts> drawn, float bound) {
  const float cost = sequenceCost(drawn, entry.order, bound);
  // With two orders both are costed under the same bound and the lower cost wins.
  return entry.otherOrder.empty() ? cost : std::min(cost, sequenceCost(drawn, entry.otherOrder, bound));
}

std::optional<float> StrokeSequences::costOf(QChar character, std::span<const KindCosts> drawn) const {
  const auto found = byCharacter_.constFind(character);
  if (found == byCharacter_.constEnd()) return std::nullopt;
  // Without a bound nothing is trimmed or cut short, so the full cost is returned however large.
  return costOf(entries_[*found], drawn, kNever);
}

std::vector<SequenceFit> StrokeSequences::closest(std::span<const KindCosts> drawn, float maxCost, int count) const {
  struct Fit {
    float cost;
    std::size_t entry;
    // Equal costs fall to the lower entry index, the character added earlier.
    bool operator<(const Fit& other) const { return cost != other.cost ? cost < other.cost : entry < other.entry; }
  };
  std::vector<Fit> fits;
  // Each drawn stroke beyond the sequence costs a missed stroke.
  const auto shortest = std::size_t(std::max(0.0f, std::ceil(float(drawn.size()) - maxCost / kStrokeMissed)));
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (!entry.proposed || std::max(entry.order.size(), entry.otherOrder.size()) < shortest) continue;
    const float cost = costOf(entry, drawn, maxCost);
    if (cost <= maxCost) fits.push_back({cost, i});
  }
  // Only the first `count` fits are put in order; when fewer fits were found, all of them are
  // sorted.
  const auto end = fits.begin() + std::min<std::ptrdiff_t>(count, std::ptrdiff_t(fits.size()));
  std::partial_sort(fits.begin(), end, fits.end());
  std::vector<SequenceFit> best;
  for (auto fit = fits.begin(); fit != end; ++fit) best.push_back({entries_[fit->entry].character, fit->cost});
  return best;
}

}  // namespace Tavrel::handwriting
