// SPDX-License-Identifier: MIT
// Answers in both scripts: a traditional form holds its own senses, the commoner traditional
// character's sense comes first, cross-references answer, every reading keeps its main glosses,
// and the goals that measure it on the files.
#include "Cedict.h"
#include "HeadwordOrder.h"
#include "LexiconGoals.h"
#include "Pinyin.h"
#include "RecordText.h"
#include "ScriptGoals.h"
#include "WordLexicon.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace lxdtool;

namespace {

// 后 merges 后 (empress) and 後 (back), 干 merges 乾 and 幹, 乾 is also a simplified form of its
// own; the words count how often each traditional character is written.
const QString kMerged = QStringLiteral(
    "后 后 [hou4] /empress/queen/\n"
    "後 后 [hou4] /back/behind/after/\n"
    "乾 乾 [qian2] /one of the Eight Trigrams/\n"
    "乾 干 [gan1] /dry/clean/\n"
    "幹 干 [gan4] /to do/trunk/\n"
    "干 干 [gan1] /shield/\n"
    "裡 里 [li3] /lining/inside/\n"
    "裏 里 [li3] /variant of 裡|里[li3]/\n"
    "里 里 [li3] /li (unit of length)/\n"
    "之後 之后 [zhi1 hou4] /afterwards/\n"
    "以後 以后 [yi3 hou4] /after; later/\n"
    "皇后 皇后 [huang2 hou4] /empress/\n"
    "乾淨 干净 [gan1 jing4] /clean/\n"
    "乾燥 干燥 [gan1 zao4] /dry/\n"
    "乾隆 乾隆 [Qian2 long2] /Qianlong Emperor/\n"
    "裡面 里面 [li3 mian4] /inside/\n"
    "個 个 [ge4] /CL:個|个[ge4]/individual/\n"
    "和尚打傘 和尚打伞 [he2 shang5 da3 san3] /see 和尚打傘，無法無天|和尚打伞，无法无天[he2 shang5 da3 san3 , wu2 fa3 wu2 tian1]/\n");

const Headword* find(const QList<Headword>& headwords, const QString& form) {
  for (const Headword& h : headwords)
    if (h.simplified == form) return &h;
  return nullptr;
}

QStringList glossesOf(const Headword* h, const QString& reading) {
  for (const auto& [r, glosses] : h->readings)
    if (r == reading) return glosses;
  return {};
}

}  // namespace

TEST(Scripts, TraditionalFormHoldsOnlyItsOwnEntriesAndSimplifiedAllOfItsOwn) {
  const QList<Headword> headwords = groupByHeadword(parseCedict(kMerged));
  const Headword* hou = find(headwords, "后");
  const Headword* houTraditional = find(headwords, "後");
  ASSERT_TRUE(hou && houTraditional);
  EXPECT_FALSE(hou->traditionalOnly);
  EXPECT_TRUE(houTraditional->traditionalOnly);
  EXPECT_EQ(houTraditional->otherForm, "后");
  EXPECT_EQ(glossesOf(houTraditional, "hòu"), QStringList({"back", "behind", "after"}));
  // 後 is written in two words, 后 in one: its sense comes first.
  EXPECT_EQ(glossesOf(hou, "hòu"), QStringList({"back", "behind", "after", "empress", "queen"}));
  // 乾 is both: its own qián and the gān of the entry whose traditional form it is.
  const Headword* qian = find(headwords, "乾");
  EXPECT_EQ(glossesOf(qian, "gān"), QStringList({"dry", "clean"}));
  EXPECT_EQ(glossesOf(qian, "qián"), QStringList({"one of the Eight Trigrams"}));
  EXPECT_EQ(glossesOf(find(headwords, "干"), "gān"), QStringList({"dry", "clean", "shield"}));
  EXPECT_EQ(glossesOf(find(headwords, "幹"), "gàn"), QStringList({"to do", "trunk"}));
  EXPECT_TRUE(glossesOf(find(headwords, "幹"), "gān").isEmpty());
  // Words get headwords of their own traditional form too.
  EXPECT_TRUE(find(headwords, "乾淨") && find(headwords, "乾淨")->traditionalOnly);
  EXPECT_EQ(traditionalCharacterUse(parseCedict(kMerged)).value("後"), 2);
}

TEST(Scripts, CrossReferencesAnswerAndMeasureWordsReadAsSuch) {
  const QList<Headword> headwords = groupByHeadword(parseCedict(kMerged));
  EXPECT_EQ(glossesOf(find(headwords, "裏"), "lǐ"), QStringList({"variant of 裡|里[lǐ]: lining"}));
  EXPECT_EQ(glossesOf(find(headwords, "个"), "gè"), QStringList({"量词:個|个[gè]", "individual"}));
  EXPECT_EQ(glossesOf(find(headwords, "和尚打伞"), "hé shang dǎ sǎn"),
            QStringList({"see 和尚打傘，無法無天|和尚打伞，无法无天[hé shang dǎ sǎn , wú fǎ wú tiān]"}));
  EXPECT_EQ(markPinyinInBrackets("[T xu4] [see above] [Lu : 3 liang2]"), "[T xù] [see above] [Lu : 3 liáng]");
}

TEST(Scripts, EveryReadingKeepsTwoGlossesBeforeAnyGivesMore) {
  Headword h{"行", "行", {}, {}, false, false, {}};
  h.readings = {{"xíng", {"(bound form) to walk; to go; to travel", "(literary) trip; journey; visit",
                          "(bound form) temporary; makeshift", "(bound form) current; in circulation",
                          "(bound form) to do; to perform", "capable; competent", "all right; OK!; will do",
                          "behavior; conduct (Taiwan pr. [xìng])", "(literary) about to; soon"}},
                {"háng", {"(bound form) row; line", "(bound form) line of business; trade; profession",
                          "(bound form) commercial firm", "(bound form) to rank among one's siblings",
                          "(in data tables) row; (Tw) column", "classifier for rows or lines"}},
                {"héng", {"used in 道行[dào héng]: skills acquired through religious practice"}}};
  const QString value = iniValue(headwordRendering(h));
  EXPECT_LE(platform::toAnsi(value).size(), kIniValueBytes);
  const QList<GlossLine> lines = renderingLines(value);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].glosses.startsWith("to walk; to go; to travel; (literary) trip; journey; visit")) << value.toStdString();
  EXPECT_TRUE(lines[1].glosses.startsWith("row; line; line of business; trade; profession")) << value.toStdString();
  EXPECT_TRUE(lines[2].glosses.startsWith("used in 道行[dào héng]")) << value.toStdString();
}

TEST(ScriptGoals, FindForeignGlossesLateCommonSensesAndMissingReadings) {
  const QList<CedictEntry> entries = parseCedict(kMerged);
  EXPECT_TRUE(holdsGloss("back; behind", "behind"));
  EXPECT_FALSE(holdsGloss("backbehind; x", "behind"));
  EXPECT_FALSE(holdsGloss("variant of 裡/里[lǐ]: inside", "inside"));

  const QHash<QString, QString> wrong = {{"後", "[hòu] empress; back"}, {"乾", "[qián] one of the Eight Trigrams"},
                                         {"幹", "[gàn] to do"}, {"后", "[hòu] empress; queen; back"},
                                         {"干", "[gān] dry"}};
  const ScriptGoal foreign = checkTraditionalSenses(entries, wrong, false);
  EXPECT_EQ(foreign.missed, 1);  // 後 holds 后's empress; 后 is a simplified form and may
  EXPECT_EQ(foreign.examples, QStringList({"後 empress"}));

  UnihanTable unihan;
  readUnihan(u"U+540E\tkTGH\t2013:482\nU+5E72\tkTGH\t2013:300\n", {"kTGH"}, unihan);
  const ScriptGoal late = checkCommonSenseFirst(unihan, entries, wrong);
  EXPECT_EQ(late.counted, 2);  // 后 (後, 后) and 干 (乾, 干) in their first reading
  EXPECT_EQ(late.examples, QStringList({"后 [hòu] empress from 后"}));

  // 乾 lacks gān in Base4; every form lacks its readings in Base5.
  const ScriptGoal readings =
      checkTraditionalReadings(unihan, entries, wrong, {{"後", "後\r\n\r\n[hòu] back"}, {"乾", "乾\r\n\r\n[qián] x"}});
  EXPECT_EQ(readings.missed, readings.counted - 1);
  EXPECT_TRUE(readings.examples.contains("乾 gān"));

  const QList<Headword> headwords = groupByHeadword(entries);
  const ScriptGoal main = checkMainGlosses(unihan, headwords, {{"后", "[hòu] back; behind"}, {"干", "[gān] dry…"}});
  EXPECT_EQ(main.counted, 2);
  EXPECT_EQ(main.examples, QStringList({"干 [gān] dry…"}));

  EXPECT_EQ(countToneDigitReferences({"see 和尚[he2 shang5] and [T xù]", "&#x1F8; [hm5] [sth]"}), 2);
  const ScriptGoal words = checkTraditionalWords(entries, {"之後", "乾淨"});
  EXPECT_EQ(words.counted, 6);  // 之後 以後 乾淨 乾燥 裡面 和尚打傘
  EXPECT_EQ(words.missed, 4);
}
