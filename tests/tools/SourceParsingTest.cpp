// SPDX-License-Identifier: MIT
// Reading the open sources: CC-CEDICT, Unihan, the Wubi table and the radical tables.
#include "Cedict.h"
#include "RadicalTable.h"
#include "Unihan.h"
#include "WubiTable.h"

#include <gtest/gtest.h>

using namespace lxdtool;

namespace {

// The text is wrapped as a JavaScript module (module.exports = `…`;), and the parser must see past
// the wrapper. The "#" lines and the line without brackets are skipped, leaving 5 entries.
const QString kCedict = QStringLiteral(
    "module.exports = `# CC-CEDICT\n"
    "#! version=1\n"
    "說 说 [shui4] /to persuade/\n"
    "說 说 [shuo1] /to speak; to talk/to explain/\n"
    "説 说 [shuo1] /variant of 說|说[shuo1]/\n"
    "畫蛇添足 画蛇添足 [hua4 she2 tian1 zu2] /lit. draw legs on a snake (idiom)/to overdo it/\n"
    "broken line without brackets\n"
    "裏 里 [li3] /old variant of 裡|里[li3]/`;");

}  // namespace

// Entries keep file order, so index 1 is the second 說 line. Glosses split only on '/', and the ';'
// inside one gloss stays.
TEST(Cedict, ParsesEntriesAndSkipsCommentsAndBrokenLines) {
  const QList<CedictEntry> entries = parseCedict(kCedict);
  ASSERT_EQ(entries.size(), 5);
  EXPECT_EQ(entries[1].traditional, "說");
  EXPECT_EQ(entries[1].simplified, "说");
  EXPECT_EQ(entries[1].pinyin, "shuo1");
  EXPECT_EQ(entries[1].glosses, QStringList({"to speak; to talk", "to explain"}));
  // The test expects the idiom flag on the entry whose gloss carries "(idiom)", and the variant
  // flag on 説, whose only gloss is a variant note.
  EXPECT_TRUE(entries[3].isIdiom());
  EXPECT_FALSE(entries[1].isIdiom());
  EXPECT_TRUE(entries[2].isOnlyVariant());
  // At parse time the bracketed pinyin keeps its tone number; marks appear only after grouping (lǐ
  // below).
  EXPECT_EQ(entries[4].glosses, QStringList({"old variant of 裡|里[li3]"}));
}

TEST(Cedict, GroupsHeadwordsByReadingAndDropsPureVariants) {
  const QList<Headword> headwords = groupByHeadword(parseCedict(kCedict));
  // The simplified forms 说 画蛇添足 里, then the traditional forms 說 説 畫蛇添足 裏.
  ASSERT_EQ(headwords.size(), 7);
  // Readings stay in file order here, shuì before shuō, and take tone marks.
  const Headword& shuo = headwords[0];
  EXPECT_EQ(shuo.simplified, "说");
  EXPECT_EQ(shuo.traditional, "說");
  ASSERT_EQ(shuo.readings.size(), 2);
  EXPECT_EQ(shuo.readings[0].first, "shuì");
  EXPECT_EQ(shuo.readings[1].first, "shuō");
  EXPECT_EQ(shuo.readings[1].second, QStringList({"to speak; to talk", "to explain"}));
  EXPECT_TRUE(headwords[1].idiom);
  // A headword with nothing but a variant keeps it, so that it is still found.
  EXPECT_EQ(headwords[2].readings.value(0).second, QStringList({"old variant of 裡|里[lǐ]"}));
  EXPECT_EQ(shuo.traditionalForms, QStringList({"說", "説"}));
  const Headword& shuoTraditional = headwords[3];
  EXPECT_EQ(shuoTraditional.simplified, "說");
  EXPECT_TRUE(shuoTraditional.traditionalOnly);
  EXPECT_EQ(shuoTraditional.otherForm, "说");
  // The traditional-only headword repeats the simplified headword's readings exactly.
  EXPECT_EQ(shuoTraditional.readings, shuo.readings);
  // 説 has nothing but a variant: it keeps it.
  EXPECT_EQ(headwords[4].readings.value(0).second, QStringList({"variant of 說|说[shuō]: to speak; to talk"}));
}

TEST(Unihan, KeepsOnlyTheWantedFields) {
  UnihanTable table;
  readUnihan(u"# comment\nU+7231\tkTotalStrokes\t10\nU+7231\tkCangjie\tBBKE\nU+20000\tkTotalStrokes\t2\n",
             {"kTotalStrokes"}, table);
  // Lookups use the integer code point, so a supplementary character such as 0x20000 is keyed the
  // same way. Fields not asked for are dropped.
  EXPECT_EQ(table.value(0x7231).value("kTotalStrokes"), "10");
  EXPECT_FALSE(table.value(0x7231).contains("kCangjie"));
  EXPECT_EQ(table.value(0x20000).value("kTotalStrokes"), "2");
}

TEST(WubiTable, TakesTheLongestCodeThatIsNotAWildcard) {
  const QString yaml = QStringLiteral(
      "---\nname: wubi86\ncolumns:\n  - text\n...\n\n"
      "爱\tep\t100\n爱\tepdc\t50\n爱\tzzzzz\t1\n爱\tepd\t2\n"
      "爱国\tepgl\t10\n国\tl\t9\n国\tlgyi\t8\n");
  // The header up to "..." is skipped and rows are text, code and weight. For 爱 (ep, epdc, zzzzz,
  // epd), epdc is the longest code that is not the wildcard. Multi-character rows like 爱国 are not
  // kept.
  const QHash<QString, QString> codes = readWubiCodes(yaml);
  EXPECT_EQ(codes.value("爱"), "epdc");
  EXPECT_EQ(codes.value("国"), "lgyi");
  EXPECT_FALSE(codes.contains("爱国"));
}

TEST(RadicalTable, ReadsCncharRadicalsAndTheUnicodeList) {
  const QString script = QStringLiteral(
      "a.exports=JSON.parse('{\"a\":\"左右结构\"}')},function(a){a.exports=JSON.parse("
      "'{\"*\":\"一c1爫c4\",\"爫\":\"4:爰b爱b\",\"讠\":\"2:说a\"}')}");
  // The "*" map lists radicals with their strokes, and each radical's entry starts with a stroke
  // count followed by characters tagged with letters. Only the characters become keys, never the
  // tag letters.
  const QHash<QString, Radical> radicals = readCncharRadicals(script);
  EXPECT_EQ(radicals.value("爱").form, "爫");
  EXPECT_EQ(radicals.value("爱").strokes, 4);
  EXPECT_EQ(radicals.value("说").form, "讠");
  EXPECT_FALSE(radicals.contains("b"));

  // The third column is the code point of the radical's character: 722A gives 爪 under number 87,
  // and the primed number 120' is kept as its own key.
  const QHash<QString, QString> list = readCjkRadicals(u"# comment\n87; 2F56; 722A\n120'; 2EB0; 7E9F\n");
  EXPECT_EQ(list.value("87"), "爪");
  EXPECT_EQ(list.value("120'"), "纟");
  // Only the number before the first '.' of the first space-separated item is taken, prime
  // included.
  EXPECT_EQ(radicalNumberOf(u"87.6"), "87");
  EXPECT_EQ(radicalNumberOf(u"120'.3 120.9"), "120'");
}
