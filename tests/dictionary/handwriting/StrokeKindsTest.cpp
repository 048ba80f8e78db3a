// SPDX-License-Identifier: MIT
// The kind of a drawn stroke, read from its path on a pad of 280 pixels (y downwards).
#include "dictionary/handwriting/StrokeKinds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Tavrel::handwriting;

constexpr double kSide = 280;

// The letter of the kind the stroke fits best.
char bestKind(const KindCosts& costs) {
  return "hspnz"[std::min_element(costs.cost.begin(), costs.cost.end()) - costs.cost.begin()];
}

struct DrawnStroke {
  const char* name;
  QList<QPointF> path;
  char kind;
};

TEST(StrokeKinds, ReadsEachKindFromTheWayTheStrokeRuns) {
  const DrawnStroke strokes[] = {
      {"横", {{40, 140}, {140, 138}, {240, 134}}, 'h'},
      {"提 rising to the right", {{60, 200}, {110, 175}, {160, 150}}, 'h'},
      {"竖", {{140, 30}, {141, 140}, {140, 250}}, 's'},
      {"the left side of a box, leaning in", {{70, 90}, {78, 130}, {84, 170}}, 's'},
      {"撇, curving to the left", {{180, 40}, {170, 100}, {130, 160}, {60, 220}}, 'p'},
      {"捺", {{100, 80}, {170, 150}, {240, 220}}, 'n'},
      {"点", {{130, 40}, {137, 49}, {145, 60}}, 'n'},
      {"横折 of a box", {{70, 90}, {140, 90}, {210, 90}, {210, 130}, {210, 170}}, 'z'},
      {"竖折", {{60, 40}, {60, 200}, {230, 200}}, 'z'},
      {"竖折 of 亡, its first leg short", {{80, 120}, {80, 180}, {240, 180}}, 'z'},
      {"横撇 of 又", {{60, 50}, {200, 50}, {150, 130}, {60, 230}}, 'z'},
      {"乙, one bending stroke", {{60, 50}, {200, 50}, {80, 200}, {180, 210}, {230, 170}}, 'z'},
      {"横钩", {{50, 60}, {140, 60}, {230, 60}, {212, 88}}, 'z'},
      {"竖钩", {{140, 30}, {140, 140}, {140, 240}, {112, 218}}, 's'},
      // A brush's entry before a 竖 is not a turn.
      {"竖 with an entry", {{130, 30}, {142, 42}, {144, 60}, {144, 250}}, 's'},
      {"a tap of the pen", {{100, 100}}, 'n'},
  };
  for (const DrawnStroke& s : strokes) {
    const KindCosts costs = classifyStroke(s.path, kSide);
    EXPECT_EQ(bestKind(costs), s.kind) << s.name;
    EXPECT_EQ(costs[*strokeKindOfLetter(s.kind)], 0.0f) << s.name;
  }
}

TEST(StrokeKinds, AnAmbiguousStrokeFitsBothReadingsCheaply) {
  // A 竖钩 is a 竖 in the Mainland order and a 折 in the Taiwan one.
  const KindCosts hooked = classifyStroke({{140, 30}, {140, 240}, {112, 218}}, kSide);
  EXPECT_LE(hooked[StrokeKind::Zhe], 0.2f);
  EXPECT_EQ(hooked[StrokeKind::Pie], 1.0f);
  // A short stroke falling to the left (心's first 点) may be a 点 as well as a 撇.
  const KindCosts dot = classifyStroke({{100, 100}, {90, 118}, {82, 132}}, kSide);
  EXPECT_EQ(dot[StrokeKind::Pie], 0.0f);
  EXPECT_LE(dot[StrokeKind::Dian], 0.3f);
  EXPECT_EQ(dot[StrokeKind::Heng], 1.0f);
  // A long stroke falling to the left is a 撇 only.
  const KindCosts sweep = classifyStroke({{200, 40}, {130, 130}, {60, 220}}, kSide);
  EXPECT_EQ(sweep[StrokeKind::Dian], 1.0f);
  // Half way between 横 and 捺, both fit at a cost.
  const KindCosts between = classifyStroke({{40, 100}, {240, 170}}, kSide);
  EXPECT_LT(between[StrokeKind::Heng], 1.0f);
  EXPECT_LT(between[StrokeKind::Dian], 1.0f);
  EXPECT_GT(between[StrokeKind::Heng] + between[StrokeKind::Dian], 0.0f);
}

TEST(StrokeKinds, ReadsTheLettersOfASequence) {
  EXPECT_EQ(strokeKindOfLetter('h'), StrokeKind::Heng);
  EXPECT_EQ(strokeKindOfLetter('s'), StrokeKind::Shu);
  EXPECT_EQ(strokeKindOfLetter('p'), StrokeKind::Pie);
  EXPECT_EQ(strokeKindOfLetter('n'), StrokeKind::Dian);
  EXPECT_EQ(strokeKindOfLetter('z'), StrokeKind::Zhe);
  EXPECT_EQ(strokeKindOfLetter('x'), std::nullopt);
}

}  // namespace
