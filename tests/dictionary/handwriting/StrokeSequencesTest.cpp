// SPDX-License-Identifier: MIT
// The drawn strokes' kinds against characters' stroke sequences.
#include "dictionary/handwriting/StrokeSequences.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::handwriting;

// Strokes that plainly are the kinds of `letters`.
std::vector<KindCosts> drawn(std::string_view letters) {
  std::vector<KindCosts> strokes;
  for (char letter : letters) {
    KindCosts costs;
    costs[*strokeKindOfLetter(letter)] = 0;
    strokes.push_back(costs);
  }
  return strokes;
}

TEST(SequenceCost, CountsWhatTheDrawnStrokesGetWrong) {
  struct Case {
    const char* drawn;
    const char* sequence;
    float cost;
  } cases[] = {
      {"szhs", "szhs", 0},                 // 中 as written
      {"szh", "szhhshnh", 0},              // 国 half written: the rest is still to come
      {"szhh", "szhs", 1},                 // one stroke of the wrong kind
      {"zshs", "szhs", kSwapped},          // two neighbours swapped
      {"shs", "szhs", kStrokeMissed},      // one left out
      {"szhss", "szhs", kStrokeMissed},    // one too many
      {"", "szhs", 0},
      {"hh", "", 2 * kStrokeMissed},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(sequenceCost(drawn(c.drawn), c.sequence), c.cost) << c.drawn << " against " << c.sequence;
}

TEST(SequenceCost, AStrokeThatCouldBeEitherKindCostsWhatTheClassifierSays) {
  std::vector<KindCosts> strokes = drawn("szhs");
  strokes[1][StrokeKind::Heng] = 0.3f;  // the 横折 could be a hooked 横
  EXPECT_FLOAT_EQ(sequenceCost(strokes, "shhs"), 0.3f);
  // Past the bound the matcher gives up.
  EXPECT_EQ(sequenceCost(drawn("pppp"), "hhhh", 1.5f), std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(sequenceCost(drawn("hhhp"), "hhhh", 1.5f), 1.0f);
}

TEST(StrokeSequences, OffersTheCommonCharactersThatFitBestFirst) {
  StrokeSequences sequences;
  sequences.add(u'中', "szhs", "", true);
  sequences.add(u'口', "szh", "", true);
  sequences.add(u'日', "szhh", "", true);
  sequences.add(u'丰', "hhhs", "", true);
  sequences.add(u'叶', "szhhs", "", false);  // costed when the recogniser offers it, never offered
  const std::vector<KindCosts> strokes = drawn("szhs");
  const std::vector<SequenceFit> fits = sequences.closest(strokes, 1.5f, 10);
  ASSERT_EQ(fits.size(), 3u);
  EXPECT_EQ(fits[0].character, u'中');
  EXPECT_FLOAT_EQ(fits[0].cost, 0);
  // 口 misses the last stroke, 日 has the wrong kind there: a tie kept in the order added.
  EXPECT_EQ(fits[1].character, u'口');
  EXPECT_EQ(fits[2].character, u'日');
  EXPECT_EQ(sequences.closest(strokes, 1.5f, 1).size(), 1u);
  EXPECT_FLOAT_EQ(sequences.costOf(u'叶', strokes).value(), 1);
  EXPECT_EQ(sequences.costOf(u'江', strokes), std::nullopt);
}

TEST(StrokeSequences, ACharacterWithTwoOrdersFitsByTheBetter) {
  StrokeSequences sequences;
  sequences.add(u'小', "spn", "zpn", true);  // 竖钩: 竖 on the Mainland, 折 in Taiwan
  EXPECT_FLOAT_EQ(sequences.costOf(u'小', drawn("spn")).value(), 0);
  EXPECT_FLOAT_EQ(sequences.costOf(u'小', drawn("zpn")).value(), 0);
  EXPECT_FLOAT_EQ(sequences.costOf(u'小', drawn("hpn")).value(), 1);
}

}  // namespace
