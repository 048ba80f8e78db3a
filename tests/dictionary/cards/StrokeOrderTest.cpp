// SPDX-License-Identifier: MIT
// The stroke order of a card: the judging of drawn strokes (straight, hooked and short strokes,
// and every stroke of the 500 most common characters when `make data` has built the card data)
// and the animation's clock.
#include "dictionary/Lexicon.h"
#include "dictionary/cards/CardFile.h"
#include "dictionary/cards/StrokeAnimation.h"
#include "dictionary/cards/StrokeMatch.h"
#include "dictionary/radicals/CharacterTable.h"
#include "dictionary/suggest/Commonness.h"
#include "platform/CodePage.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Tavrel::cards;
using platform::Polyline;

Polyline reversed(Polyline line) {
  std::reverse(line.begin(), line.end());
  return line;
}

Polyline shifted(const Polyline& line, QPointF by) {
  Polyline out;
  for (QPointF p : line) out << p + by;
  return out;
}

// A hand's stroke along the line: many points, bowed off it across its direction by up to
// `wobble` units in the middle.
Polyline handDrawn(const Polyline& median, double wobble) {
  const Polyline even = resampled(median, 40);
  const QPointF along = median.back() - median.front();
  const double length = std::hypot(along.x(), along.y());
  const QPointF across = length > 0 ? QPointF(-along.y(), along.x()) / length : QPointF(0, 1);
  Polyline out;
  for (qsizetype i = 0; i < even.size(); ++i) out << even[i] + across * wobble * std::sin(M_PI * double(i) / 39);
  return out;
}

// Shifted by 30 % of the square, away from the middle so that it stays on the square.
QPointF wrongPlace(const Polyline& median) {
  const QPointF middle = resampled(median, 3)[1];
  return QPointF(middle.x() < 512 ? 307 : -307, middle.y() < 512 ? 307 : -307);
}

TEST(StrokeMatch, JudgesPlaceDirectionAndLength) {
  const Polyline across{QPointF(120, 500), QPointF(900, 500)};
  const Polyline hook{QPointF(500, 100), QPointF(500, 850), QPointF(430, 800)};
  const Polyline dot{QPointF(450, 200), QPointF(520, 260)};
  for (const Polyline& median : {across, hook, dot}) {
    EXPECT_EQ(judgeStroke(median, median), StrokeVerdict::Matched);
    EXPECT_EQ(judgeStroke(handDrawn(median, 30), median), StrokeVerdict::Matched);
    EXPECT_EQ(judgeStroke(reversed(median), median), StrokeVerdict::WrongDirection);
    EXPECT_EQ(judgeStroke(shifted(median, wrongPlace(median)), median), StrokeVerdict::WrongPlace);
    EXPECT_EQ(judgeStroke(shifted(median, QPointF(0, 140)), median), StrokeVerdict::WrongPlace);
    EXPECT_EQ(judgeStroke({median.front()}, median), StrokeVerdict::TooShort);
  }
  // The square may be the view's: the same stroke in a square of 300 pixels.
  const Polyline small{QPointF(30, 150), QPointF(270, 150)};
  EXPECT_EQ(judgeStroke(shifted(small, QPointF(0, 20)), small, 300), StrokeVerdict::Matched);
  EXPECT_EQ(judgeStroke(shifted(small, QPointF(0, 60)), small, 300), StrokeVerdict::WrongPlace);
}

TEST(StrokeAnimation, DrawsEachStrokeInTurnAtItsSpeed) {
  StrokeAnimation a(3);
  a.advance(1000);  // paused
  EXPECT_EQ(a.complete(), 0);
  a.play();
  a.advance(StrokeAnimation::kStrokeMs / 2);
  EXPECT_EQ(a.complete(), 0);
  EXPECT_DOUBLE_EQ(a.partial(), 0.5);
  a.advance(StrokeAnimation::kStrokeMs / 2 + StrokeAnimation::kPauseMs);
  EXPECT_EQ(a.complete(), 1);
  EXPECT_DOUBLE_EQ(a.partial(), 0.0);
  a.nextSpeed();  // 2×
  a.advance(StrokeAnimation::kStrokeMs / 2);
  EXPECT_EQ(a.complete(), 2);
  a.advance(10000);
  EXPECT_TRUE(a.isFinished());
  EXPECT_FALSE(a.isPlaying());

  a.play();  // from the start again
  EXPECT_EQ(a.complete(), 0);
  a.advance(100);
  a.step();  // completes the stroke being drawn, and pauses
  EXPECT_EQ(a.complete(), 1);
  EXPECT_FALSE(a.isPlaying());
  a.step();
  a.step();
  a.step();  // no further than the last
  EXPECT_EQ(a.complete(), 3);
  EXPECT_EQ(StrokeAnimation(0).isFinished(), true);
}

// The shipped data, when `make data` has built it.
class ShippedStrokes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(folder + "Cards.lxd") || !QFile::exists(folder + "Frequency.lxd"))
      GTEST_SKIP() << "no card data in " SUITE_RUNTIME_DIR "/Data: run `make data` to test the shipped cards";
  }
  // The characters of GB 2312's first level most used as words of their own, by the word weights
  // the suggestions rank by.
  QStringList mostCommon(int count) const {
    const Tavrel::lexicon::WordFrequency weights(folder + "Frequency.lxd");
    QList<std::pair<std::int64_t, QString>> ranked;
    for (const auto& row : Tavrel::radicals::readCharacterTable(folder + "Base1.lxd"))
      if (Tavrel::suggest::characterLevel(platform::toAnsi(row.character)) == Tavrel::suggest::CharacterLevel::Common &&
          row.character.size() == 1 && row.character[0].script() == QChar::Script_Han)
        ranked.append({weights.weightOf(row.character), row.character});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList out;
    for (int i = 0; i < count && i < ranked.size(); ++i) out << ranked[i].second;
    return out;
  }
  const QString folder = QStringLiteral(SUITE_RUNTIME_DIR "/Data/");
};

TEST_F(ShippedStrokes, EveryStrokeOfTheMostCommonCharactersIsJudgedRight) {
  const CardFile file(folder + "Cards.lxd");
  const QStringList characters = mostCommon(500);
  ASSERT_EQ(characters.size(), 500);
  int strokes = 0;
  QStringList wrong, withoutAnimation;
  for (const QString& c : characters) {
    const auto entry = file.find(c);
    if (!entry || entry->strokes.isEmpty()) {
      withoutAnimation << c;
      continue;
    }
    for (qsizetype i = 0; i < entry->strokes.size(); ++i) {
      const Polyline& median = entry->strokes[i].median;
      ++strokes;
      const StrokeVerdict verdicts[] = {judgeStroke(median, median), judgeStroke(handDrawn(median, 25), median),
                                        judgeStroke(reversed(median), median),
                                        judgeStroke(shifted(median, wrongPlace(median)), median)};
      if (verdicts[0] != StrokeVerdict::Matched || verdicts[1] != StrokeVerdict::Matched ||
          verdicts[2] == StrokeVerdict::Matched || verdicts[3] == StrokeVerdict::Matched)
        wrong << QStringLiteral("%1 stroke %2 (%3 %4 %5 %6)")
                     .arg(c)
                     .arg(i + 1)
                     .arg(int(verdicts[0]))
                     .arg(int(verdicts[1]))
                     .arg(int(verdicts[2]))
                     .arg(int(verdicts[3]));
    }
  }
  EXPECT_EQ(withoutAnimation, QStringList());
  EXPECT_GT(strokes, 3000);
  EXPECT_EQ(wrong.join(u", ").toStdString(), "");
}

}  // namespace
