// SPDX-License-Identifier: MIT
// The ranking of the recogniser's matches by what the character file and the code page say.
#include "dictionary/handwriting/CandidateRanking.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

using namespace Tavrel::handwriting;

struct Known {
  int strokes;
  Level level;
  std::int64_t uses = 0;
  std::optional<float> sequenceCost = std::nullopt;
};

FactsOf factsFrom(const QHash<QChar, Known>& known) {
  return [known](QChar c) -> std::optional<CharacterFacts> {
    const auto found = known.constFind(c);
    if (found == known.constEnd()) return std::nullopt;
    return CharacterFacts{found->strokes, found->level, found->uses, found->sequenceCost};
  };
}

QStringList rank(std::vector<Candidate> recognized, int drawn, const QHash<QChar, Known>& known, int count = 10) {
  return rankCandidates(recognized, drawn, factsFrom(known), count);
}

TEST(CandidateRanking, KeepsTheRecognisersOrderWhenNothingElseSpeaks) {
  const QHash<QChar, Known> known = {{u'中', {4, Level::Common}}, {u'申', {5, Level::Common}}, {u'甲', {5, Level::Common}}};
  EXPECT_EQ(rank({{"甲", 0.9f}, {"申", 0.5f}}, 5, known), (QStringList{"甲", "申"}));
  EXPECT_EQ(rank({{"申", 0.9f}, {"甲", 0.5f}}, 5, known), (QStringList{"申", "甲"}));
}

TEST(CandidateRanking, ACommonCharacterWinsAtACloseScoreOnly) {
  const QHash<QChar, Known> known = {{u'吕', {6, Level::Rare}}, {u'中', {6, Level::Common}}};
  EXPECT_EQ(rank({{"吕", 0.52f}, {"中", 0.50f}}, 6, known), (QStringList{"中", "吕"}));
  EXPECT_EQ(rank({{"吕", 0.90f}, {"中", 0.50f}}, 6, known), (QStringList{"吕", "中"}));
}

TEST(CandidateRanking, ACharacterWrittenFarMoreOftenWinsAtAScoreNotFarBehind) {
  // Weights as the frequency file gives them: 是 is written about a thousand times as often as 陡.
  const QHash<QChar, Known> known = {{u'陡', {9, Level::Secondary, 1009}}, {u'是', {9, Level::Common, 1180859}}};
  EXPECT_EQ(rank({{"陡", 0.30f}, {"是", -0.20f}}, 9, known), (QStringList{"是", "陡"}));
  EXPECT_EQ(rank({{"陡", 0.90f}, {"是", -0.40f}}, 9, known), (QStringList{"陡", "是"}));
}

TEST(CandidateRanking, AStrokeCountFarFromTheDrawnOneLosesGround) {
  const QHash<QChar, Known> known = {{u'口', {3, Level::Common}}, {u'中', {4, Level::Common}}, {u'日', {4, Level::Common}}};
  // Four strokes drawn: 口 with three falls behind the four-stroke characters.
  EXPECT_EQ(rank({{"口", 0.60f}, {"中", 0.55f}, {"日", 0.50f}}, 4, known), (QStringList{"中", "日", "口"}));
  // Two strokes drawn of a character not finished yet: the larger ones keep their places.
  EXPECT_EQ(rank({{"口", 0.60f}, {"中", 0.55f}}, 2, known), (QStringList{"口", "中"}));
}

TEST(CandidateRanking, LeavesOutWhatTheLookUpCannotFindAndKeepsTheCount) {
  const QHash<QChar, Known> known = {{u'中', {4, Level::Common}}, {u'日', {4, Level::Common}}};
  EXPECT_EQ(rank({{"丵", 0.9f}, {"中", 0.5f}, {"日", 0.4f}, {"中", 0.3f}, {"ab", 0.8f}}, 4, known, 1),
            QStringList{"中"});
  EXPECT_EQ(rank({}, 4, known), QStringList{});
}

TEST(CandidateRanking, TheStrokeSequenceBringsUpWhatTheShapeAloneMisses) {
  // 干 and 千 look alike; the strokes drawn were 横 横 竖, which only 干 is written with.
  const QHash<QChar, Known> known = {{u'千', {3, Level::Common, 0, 1.0f}},
                                     {u'干', {3, Level::Common, 0, 0.0f}},
                                     {u'士', {3, Level::Common, 0, 0.0f}}};
  EXPECT_EQ(rank({{"千", 0.4f}, {"干", 0.2f}}, 3, known), (QStringList{"干", "千"}));
  // A character the recogniser did not list, offered by its sequence, scores as its last one.
  EXPECT_EQ(rank({{"千", 0.4f}, {"干", 0.2f}, {"士", std::nullopt}}, 3, known), (QStringList{"干", "士", "千"}));
  // Offered by the sequence alone, nothing is shown: the recogniser matched nothing.
  EXPECT_EQ(rank({{"士", std::nullopt}}, 3, known), QStringList{});
}

TEST(CandidateRanking, StrokesOutOfOrderDoNotBuryAClearShapeMatch) {
  // 中 written with its strokes out of order fits its sequence badly; characters whose sequence
  // fits but whose shape the recogniser matched far worse stay behind it.
  QHash<QChar, Known> known = {{u'中', {4, Level::Common, 0, 5.0f}}};
  std::vector<Candidate> recognized = {{"中", 0.9f}};
  for (char16_t c : u"日目田甲申由电巾") {
    if (c == 0) continue;
    known.insert(QChar(c), {4, Level::Common, 0, 0.0f});
    recognized.push_back({QString(QChar(c)), -0.4f});
  }
  EXPECT_EQ(rank(recognized, 4, known).front(), QStringLiteral("中"));
}

}  // namespace
