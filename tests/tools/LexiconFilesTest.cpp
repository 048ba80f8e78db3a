// The lexicon files built from tiny sources, read back the way the program reads them.
#include "CharacterLexicon.h"
#include "EnglishLexicon.h"
#include "LexiconCheck.h"
#include "RecordText.h"
#include "WordLexicon.h"

#include "common/mdlCommon.h"
#include "platform/CodePage.h"
#include "support/TempDir.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace lxdtool;
using namespace Tavrel::lexicon;

namespace {

CharacterSources tinyCharacterSources() {
  CharacterSources s;
  readUnihan(u"U+7231\tkTotalStrokes\t10\nU+7231\tkRSUnicode\t87.6\nU+7231\tkMandarin\tài\n"
             u"U+7231\tkGB0\t1614\nU+7231\tkDefinition\tlove, be fond of\n"
             u"U+4E2D\tkTotalStrokes\t4\nU+4E2D\tkRSUnicode\t2.3\nU+4E2D\tkMandarin\tzhōng\n"
             u"U+4E2D\tkXHC1983\t1.1:zhōng 1.2:zhòng\nU+4E2D\tkTGH\t2013:1\n"
             u"U+4E28\tkTotalStrokes\t1\n"
             u"U+9F98\tkTotalStrokes\t51\nU+9F98\tkTGH\t2013:9\n",  // 龘 has no Wubi code here
             characterUnihanFields(), s.unihan);
  s.wubiCodes = {{"爱", "epdc"}, {"中", "khk"}};
  s.radicals = {{"爱", {"爫", 4}}};
  s.radicalIdeographs = {{"2", "丨"}};
  s.cedict = parseCedict(u"愛 爱 [ai4] /to love/affection/\n中 中 [zhong1] /middle/\n中 中 [zhong4] /to hit (the mark)/\n");
  return s;
}

}  // namespace

TEST(CharacterFiles, LinesHaveFiveFieldsAndExplanationsTheirCharCode) {
  TranscriptionStats stats;
  const CharacterFiles files = buildCharacterFiles(tinyCharacterSources(), stats);
  EXPECT_EQ(files.lineCount, 2);
  EXPECT_EQ(files.incompleteCount, 1);
  EXPECT_EQ(platform::fromAnsi(files.lines), "中=4|1|丨|khk|zhōng,zhòng\r\n爱=10|4|爫|epdc|ài\r\n");

  suite::test::TempDir dir;
  EXPECT_EQ(checkCharacterLines(dir.write("Base1.lxd", files.lines)).entries, 2);
  ASSERT_EQ(files.explanationCount, 2);  // 龘 has neither a CEDICT entry nor a definition
  const QByteArray love = files.explanations.mid(ExplanationRecord::kSize, ExplanationRecord::kSize);
  EXPECT_EQ(qFromLittleEndian<qint32>(love.constData()), charCodeOf(QChar(u'爱')));
  EXPECT_EQ(recordField(love, ExplanationRecord::Explanation.offset, ExplanationRecord::Explanation.size),
            "爱（繁体：愛）\r\n\r\n[ài] to love; affection\r\n\r\n字义（Unihan）：love, be fond of");
  const CheckResult check = checkRecordFile(dir.write("Base5.lxd", files.explanations), ExplanationRecord::kSize,
                                            {ExplanationRecord::Explanation.offset}, {ExplanationRecord::Explanation.size}, {false});
  EXPECT_EQ(check.entries, 2);
  EXPECT_TRUE(check.problems.isEmpty());
}

TEST(WordFiles, RecordsAndDictionaryKeysReadBack) {
  const QList<Headword> headwords = groupByHeadword(parseCedict(
      u"說 说 [shui4] /to persuade/\n說 说 [shuo1] /to speak/\n"
      u"畫蛇添足 画蛇添足 [hua4 she2 tian1 zu2] /lit. draw legs on a snake (idiom)/to overdo it/\n"
      u"卡拉OK 卡拉OK [ka3 la1 O K] /karaoke/\n卡拉ok 卡拉ok [ka3 la1 o k] /karaoke (lower case)/\n"
      u"𰻞𰻞麵 𰻝𰻝面 [biang2 biang2 mian4] /noodles/\n"
      u"一二三四五六七八九十壹贰叁 一二三四五六七八九十壹贰叁 [yi1] /too long for a word record <b>/\n"));
  TranscriptionStats stats;
  const WordFiles files = buildWordFiles(headwords, stats);
  EXPECT_EQ(files.recordCount, 4);
  EXPECT_EQ(files.idiomCount, 1);
  EXPECT_EQ(files.skipped, 1);

  const QByteArray first = files.records.first(WordRecord::kSize);
  EXPECT_EQ(recordField(first, WordRecord::Word.offset, WordRecord::Word.size), "说");
  EXPECT_EQ(recordField(first, WordRecord::Pinyin.offset, WordRecord::Pinyin.size), "shuì / shuō");
  EXPECT_EQ(recordField(first, WordRecord::Explanation.offset, WordRecord::Explanation.size),
            "[shuì] to persuade [shuō] to speak");

  suite::test::TempDir dir;
  const QString ini = dir.write("Base4.lxd", files.dictionary);
  auto read = [&](const QString& key) { return mdlCommon::ReadIniValue("Dictionary", key, {}, ini); };
  EXPECT_EQ(read("说"), "[shuì] to persuade|[shuō] to speak");
  EXPECT_EQ(read("說"), read("说"));  // the traditional form is a key of its own
  EXPECT_EQ(read("画蛇添足"), "[huà shé tiān zú] lit. draw legs on a snake (idiom); to overdo it");
  EXPECT_EQ(read("卡拉ok"), "[kǎ lā O K] karaoke");  // keys match without case: the first stays
  EXPECT_EQ(read("一二三四五六七八九十壹贰叁"), "[yī] too long for a word record &lt;b&gt;");
  EXPECT_EQ(files.keyCount, 6);  // 说 說 画蛇添足 畫蛇添足 卡拉OK and the long one
  EXPECT_TRUE(checkDictionary(ini, 1).problems.isEmpty());
}

TEST(EnglishFile, UsableWords) {
  for (const char* word : {"love", "T-shirt", "o'clock", "U.S.", "ice cream"}) EXPECT_TRUE(isUsableEnglishWord(word)) << word;
  for (const char* word : {"", " love", "a/b", "..\\x", "AT&T", "<b>", "-ism", "abcdefghijklmnopqrstuvwxyzabcdefg"})
    EXPECT_FALSE(isUsableEnglishWord(word)) << word;
}

TEST(EnglishFile, RecordsHoldTheThreeTextsInFileOrder) {
  TranscriptionStats stats;
  const EnglishFiles files = buildEnglishFile(
      {{"love", "lʌv", "n. 爱, 恋爱\nvt. 爱 a\\b", "n. a strong emotion\nn. a score of zero <0>"},
       {"AT&T", "", "公司", ""}},
      stats);
  ASSERT_EQ(files.recordCount, 1);
  EXPECT_EQ(files.skipped, 1);
  const QByteArray& r = files.records;
  EXPECT_EQ(recordField(r, EnglishRecord::Word.offset, EnglishRecord::Word.size), "love");
  EXPECT_EQ(recordField(r, EnglishRecord::Text2.offset, EnglishRecord::Text2.size), "l∧v");
  EXPECT_EQ(recordField(r, EnglishRecord::Text3.offset, EnglishRecord::Text3.size), "n. 爱, 恋爱\\vt. 爱 a/b");
  EXPECT_EQ(recordField(r, EnglishRecord::Text4.offset, EnglishRecord::Text4.size),
            "n. a strong emotion\r\nn. a score of zero &lt;0&gt;");
  EXPECT_LT(EnglishRecord::Text3.offset, EnglishRecord::Text2.offset);
}
