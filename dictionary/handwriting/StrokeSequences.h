// SPDX-License-Identifier: MIT
#pragma once
// Characters by the order and kind of their strokes: how well the strokes drawn so far fit a
// character's stroke sequence (h/s/p/n/z), and the characters whose sequences fit best. This
// matcher knows nothing of where the strokes lie, only of their kinds, so it finds characters a
// shape matcher misses and tells apart shapes that look alike but are written differently.
#include "dictionary/handwriting/StrokeKinds.h"

#include <QChar>
#include <QHash>

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::handwriting {

// A stroke drawn beyond the sequence, or one of the sequence left out, costs this much; two
// neighbouring strokes written in each other's place cost kSwapped over what their kinds cost.
inline constexpr float kStrokeMissed = 1.0f;
inline constexpr float kSwapped = 0.6f;

// The cost of the drawn strokes as the first strokes of `sequence`: a weighted edit distance in
// which a stroke costs what its kind costs against the sequence's letter. The strokes of the
// sequence after the drawn ones cost nothing, since the learner may still be writing. Where the
// cost is sure to exceed `bound`, gives up early and returns infinity.
float sequenceCost(std::span<const KindCosts> drawn, std::string_view sequence,
                   float bound = std::numeric_limits<float>::infinity());

struct SequenceFit {
  QChar character;
  float cost;
};

// The stroke sequences of many characters; a character with two orders (Mainland and Taiwan)
// fits by the better one.
class StrokeSequences {
 public:
  // `proposed`: whether closest() may offer the character (the common ones), or only cost it.
  // Characters added earlier win ties in closest(), so add the more common ones first.
  void add(QChar character, std::string order, std::string otherOrder, bool proposed);
  bool isEmpty() const { return entries_.empty(); }

  // The cost of the drawn strokes for `character`; nothing where no sequence is known.
  std::optional<float> costOf(QChar character, std::span<const KindCosts> drawn) const;
  // The proposed characters whose cost is at most `maxCost`, best first, at most `count`.
  std::vector<SequenceFit> closest(std::span<const KindCosts> drawn, float maxCost, int count) const;

 private:
  struct Entry {
    QChar character;
    std::string order, otherOrder;
    bool proposed;
  };
  static float costOf(const Entry& entry, std::span<const KindCosts> drawn, float bound);

  std::vector<Entry> entries_;
  QHash<QChar, std::size_t> byCharacter_;
};

}  // namespace Tavrel::handwriting
