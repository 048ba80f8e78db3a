// SPDX-License-Identifier: MIT
// The lexicon files built from tiny sources, read back the way the program reads them.
#include "CharacterLexicon.h"
#include "EnglishLexicon.h"
#include "HeadwordOrder.h"
#include "LexiconCheck.h"
#include "LexiconGoals.h"
#include "RecordText.h"
#include "WordLexicon.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "platform/CodePage.h"
#include "support/TempDir.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace lxdtool;
using namespace Tavrel::lexicon;

namespace {

// Builds a source set with one case per path of the character builder: 爱 has every field, 中 and 行
// have two readings each, 龍 is a traditional form with a simplified variant, 乁 has a reading only,
// 丨 has no reading at all, and 龘 has neither radical nor Wubi code.
CharacterSources tinyCharacterSources() {
  CharacterSources s;
  // Each Unihan line is code point, field and value, separated by tabs. readUnihan reads them into
  // s.unihan with the field list that characterUnihanFields() gives.
  readUnihan(u"U+7231\tkTotalStrokes\t10\nU+7231\tkRSUnicode\t87.6\nU+7231\tkMandarin\tài\n"
             u"U+7231\tkDefinition\tlove, be fond of\n"
             u"U+4E2D\tkTotalStrokes\t4\nU+4E2D\tkRSUnicode\t2.3\nU+4E2D\tkMandarin\tzhōng\n"
             u"U+4E2D\tkXHC1983\t1.1:zhōng 1.2:zhòng\n"
             u"U+884C\tkTotalStrokes\t6\nU+884C\tkMandarin\txíng\nU+884C\tkTGHZ2013\t131.140:háng 408.120:xíng\n"
             u"U+884C\tkHanyuPinlu\txíng(2943) háng(218)\n"
             u"U+9F8D\tkTotalStrokes\t16\nU+9F8D\tkRSUnicode\t212.0\nU+9F8D\tkMandarin\tlóng\n"
             u"U+9F8D\tkSimplifiedVariant\tU+9F99\n"
             u"U+4E41\tkTotalStrokes\t1\nU+4E41\tkRSUnicode\t4.0\nU+4E41\tkMandarin\tyí\n"  // 乁: a reading only
             u"U+4E28\tkTotalStrokes\t1\n"                                                  // 丨: no reading
             u"U+9F98\tkTotalStrokes\t51\nU+9F98\tkMandarin\tdá\n",                         // 龘: no radical, no Wubi
             characterUnihanFields(), s.unihan);
  // Only 爱, 中 and 行 get a Wubi code, so 乁, 丨, 龍 and 龘 are the four that missingField[3] counts
  // below.
  s.wubiCodes = {{"爱", "epdc"}, {"中", "khk"}, {"行", "tfhh"}};
  // The second number is the radical's stroke count, which becomes the second field for 爱 (4) and
  // 行 (3). For 中 and 龍 the expected value equals total strokes less the number after the dot in
  // kRSUnicode (4−3=1, 16−0=16), with the radical taken from radicalIdeographs.
  s.radicals = {{"爱", {"爫", 4}}, {"行", {"彳", 3}}};
  // Only radicals 2 and 212 have an ideograph. 乁's radical 4 has none, and both of its radical
  // fields stay empty in the expected line.
  s.radicalIdeographs = {{"2", "丨"}, {"212", "龍"}};
  // groupByHeadword gathers the CEDICT lines by headword, so 中 and 行 each get two readings. The 龍
  // 龙 line gives the simplified form shown in 龍's explanation, and 愛 爱 gives the traditional form
  // shown in 爱's.
  s.headwords = groupByHeadword(parseCedict(
      u"愛 爱 [ai4] /to love/affection/\n中 中 [zhong1] /middle/\n中 中 [zhong4] /to hit (the mark)/\n"
      u"行 行 [hang2] /row/line/\n行 行 [xing2] /to walk/capable/\n龍 龙 [long2] /dragon/\n"));
  // kHanyuPinlu counts xíng 2943 against háng 218, so xíng comes first in both 行's line and its
  // explanation, although CEDICT lists hang2 first.
  orderReadingsByUse(s.headwords, ReadingUse(s.unihan));
  return s;
}

// Walks the explanations block one fixed-size record at a time. It compares the little-endian
// 32-bit code at the start of each record with the character's code and returns that record's
// explanation field.
QString explanationOf(const CharacterFiles& files, QChar character) {
  // Stopping at at + kSize <= size means a trailing partial record is never read.
  for (qsizetype at = 0; at + ExplanationRecord::kSize <= files.explanations.size(); at += ExplanationRecord::kSize) {
    const QByteArray record = files.explanations.mid(at, ExplanationRecord::kSize);
    if (qFromLittleEndian<qint32>(record.constData()) == charCodeOf(character))
      return recordField(record, ExplanationRecord::Explanation.offset, ExplanationRecord::Explanation.size);
  }
  // An empty string when no record matches. This is what 丨 would give, since it has no explanation
  // record.
  return {};
}

}  // namespace

TEST(CharacterFiles, EveryCharacterWithTheFieldsItsSourcesGive) {
  TranscriptionStats stats;
  const CharacterFiles files = buildCharacterFiles(tinyCharacterSources(), stats);
  // Code point order; the usual reading first; a missing field left empty; 丨 has no reading, and
  // a line cannot end in an empty field.
  EXPECT_EQ(platform::fromAnsi(files.lines),
            "中=4|1|丨|khk|zhōng,zhòng\r\n乁=1||||yí\r\n爱=10|4|爫|epdc|ài\r\n行=6|3|彳|tfhh|xíng,háng\r\n"
            "龍=16|16|龍||lóng\r\n龘=51||||dá\r\n");
  // Seven characters come in from Unihan and six lines come out, because 丨 is the one that leftOut
  // counts.
  EXPECT_EQ(files.lineCount, 6);
  EXPECT_EQ(files.leftOut, 1);
  EXPECT_EQ(files.missingField[3], 4);  // the Wubi code of 乁 丨 龍 龘
  // 丨 is the only character without a reading. Counting it here, like counting it in
  // missingField[3], shows that fields are tallied before a character is left out.
  EXPECT_EQ(files.missingField[kPinyinField], 1);

  suite::test::TempDir dir;
  // The lines are written to a temporary file, and checkCharacterLines reads that file back,
  // finding the same six entries.
  EXPECT_EQ(checkCharacterLines(dir.write("Base1.lxd", files.lines)).entries, 6);
  EXPECT_EQ(files.explanationCount, 6);  // all but 丨, of which no source says anything
  EXPECT_EQ(files.withoutSenses, 3);
  // 爱's explanation joins its CEDICT traditional form, its senses with "/" turned into "; ", and
  // its Unihan definition, with each section parted by an empty CRLF line.
  EXPECT_EQ(explanationOf(files, u'爱'), "爱（繁体：愛）\r\n\r\n[ài] to love; affection\r\n\r\n字义（Unihan）：love, be fond of");
  EXPECT_EQ(explanationOf(files, u'行'), "行\r\n\r\n[xíng] to walk; capable\r\n\r\n[háng] row; line");
  EXPECT_EQ(explanationOf(files, u'龍'), "龍（简体：龙）\r\n\r\n[lóng] dragon");
  // 龘 has no CEDICT entry, so its explanation falls back to its Unihan reading alone.
  EXPECT_EQ(explanationOf(files, u'龘'), "龘\r\n\r\n读音：dá");
  // The explanation file is checked as records of kSize with a single text field, at the offset
  // and size that explanationOf reads.
  const CheckResult check = checkRecordFile(dir.write("Base5.lxd", files.explanations), ExplanationRecord::kSize,
                                            {ExplanationRecord::Explanation.offset}, {ExplanationRecord::Explanation.size}, {false});
  EXPECT_EQ(check.entries, 6);
  EXPECT_TRUE(check.problems.isEmpty());
}

TEST(WordFiles, RecordsAndDictionaryKeysReadBack) {
  const QList<Headword> headwords = groupByHeadword(parseCedict(
      u"說 说 [shui4] /to persuade/\n說 说 [shuo1] /to speak/\n"
      u"畫蛇添足 画蛇添足 [hua4 she2 tian1 zu2] /lit. draw legs on a snake (idiom)/to overdo it/\n"
      u"卡拉OK 卡拉OK [ka3 la1 O K] /karaoke/\n卡拉ok 卡拉ok [ka3 la1 o k] /karaoke (lower case)/\n"
      u"𰻞𰻞麵 𰻝𰻝面 [biang2 biang2 mian4] /noodles/\n"
      u"歐洲 欧洲 [Ou1 zhou1] /Europe/\n"
      u"一二三四五六七八九十壹贰叁 一二三四五六七八九十壹贰叁 [yi1] /too long for a word record <b>/\n"));
  TranscriptionStats stats;
  const WordFiles files = buildWordFiles(headwords, stats);
  EXPECT_EQ(files.recordCount, 8);  // 说 画蛇添足 卡拉OK 卡拉ok 欧洲, then 說 畫蛇添足 歐洲
  EXPECT_EQ(files.traditionalRecords, 3);
  EXPECT_EQ(files.idiomCount, 2);
  EXPECT_EQ(files.skipped, 2);  // 𰻝𰻝面 and 𰻞𰻞麵 do not encode

  // Both readings of 说 merge into one record: the pinyin is joined with " / ", and each sense is
  // prefixed by its bracketed reading.
  const QByteArray first = files.records.first(WordRecord::kSize);
  EXPECT_EQ(recordField(first, WordRecord::Word.offset, WordRecord::Word.size), "说");
  EXPECT_EQ(recordField(first, WordRecord::Pinyin.offset, WordRecord::Pinyin.size), "shuì / shuō");
  EXPECT_EQ(recordField(first, WordRecord::Explanation.offset, WordRecord::Explanation.size),
            "[shuì] to persuade [shuō] to speak");

  suite::test::TempDir dir;
  const QString ini = dir.write("Base4.lxd", files.dictionary);
  // Looks up a key in the Dictionary section of the INI file written from files.dictionary. In
  // that file the senses of different readings are joined with "|" instead of a space.
  auto read = [&](const QString& key) { return mdlCommon::ReadIniValue("Dictionary", key, {}, ini); };
  EXPECT_EQ(read("说"), "[shuì] to persuade|[shuō] to speak");
  EXPECT_EQ(read("說"), read("说"));  // the traditional form is a key of its own
  // Index 6 fits the order given at recordCount: 说 画蛇添足 卡拉OK 卡拉ok 欧洲 take 0–4, then 說 is 5 and
  // 畫蛇添足 is 6.
  const QByteArray traditionalIdiom = files.records.mid(6 * WordRecord::kSize, WordRecord::kSize);
  EXPECT_EQ(recordField(traditionalIdiom, WordRecord::Word.offset, WordRecord::Word.size), "畫蛇添足");
  EXPECT_EQ(read("画蛇添足"), "[huà shé tiān zú] lit. draw legs on a snake (idiom); to overdo it");
  EXPECT_EQ(read("卡拉ok"), "[kǎ lā O K] karaoke");  // keys match without case: the first stays
  // The long headword gets no word record, yet it is still a dictionary key (keyCount counts it),
  // and "<b>" is written as entity references.
  EXPECT_EQ(read("一二三四五六七八九十壹贰叁"), "[yī] too long for a word record &lt;b&gt;");
  EXPECT_EQ(files.keyCount, 8);  // 说 說 画蛇添足 畫蛇添足 卡拉OK 欧洲 歐洲 and the long one
  // A proper noun keeps its tones: as references in the page's value, in lower case in the list.
  EXPECT_EQ(read("欧洲"), "[&#x14C;u zhōu] Europe");
  // Index 4 is 欧洲, the last of the simplified records.
  const QByteArray europe = files.records.mid(4 * WordRecord::kSize, WordRecord::kSize);
  EXPECT_EQ(recordField(europe, WordRecord::Pinyin.offset, WordRecord::Pinyin.size), "ōu zhōu");
  EXPECT_TRUE(checkDictionary(ini, 1).problems.isEmpty());
}

TEST(EnglishFile, UsableWords) {
  // The accepted words show that hyphen, apostrophe, dot and inner space are allowed. The rejected
  // ones have a leading space, a slash, a backslash, an ampersand, angle brackets, a leading
  // hyphen, or 33 letters.
  for (const char* word : {"love", "T-shirt", "o'clock", "U.S.", "ice cream"}) EXPECT_TRUE(isUsableEnglishWord(word)) << word;
  for (const char* word : {"", " love", "a/b", "..\\x", "AT&T", "<b>", "-ism", "abcdefghijklmnopqrstuvwxyzabcdefg"})
    EXPECT_FALSE(isUsableEnglishWord(word)) << word;
}

TEST(EnglishFile, RecordsHoldTheThreeTextsInFileOrderWithTrueIpa) {
  TranscriptionStats stats;
  const EnglishFiles files = buildEnglishFile(
      {{"love", "lʌv", "n. 爱, 恋爱\nvt. 爱 a\\b", "n. a strong emotion\nn. a score of zero <0>", {}},
       {"AT&T", "", "公司", "", {}}},
      {}, {}, stats);
  // AT&T is one of the words that isUsableEnglishWord rejects, so it becomes the one skipped entry
  // and only love is written.
  ASSERT_EQ(files.recordCount, 1);
  EXPECT_EQ(files.skipped, 1);
  const QByteArray& r = files.records;
  EXPECT_EQ(recordField(r, EnglishRecord::Word.offset, EnglishRecord::Word.size), "love");
  // Text2 stores the IPA as hexadecimal character references, here ʌ as U+028C.
  EXPECT_EQ(recordField(r, EnglishRecord::Text2.offset, EnglishRecord::Text2.size), "l&#x28C;v");
  // In Text3 each line break becomes a backslash and the source's backslash becomes "/". Text4
  // keeps CRLF line breaks and escapes angle brackets instead.
  EXPECT_EQ(recordField(r, EnglishRecord::Text3.offset, EnglishRecord::Text3.size), "n. 爱, 恋爱\\vt. 爱 a/b");
  EXPECT_EQ(recordField(r, EnglishRecord::Text4.offset, EnglishRecord::Text4.size),
            "n. a strong emotion\r\nn. a score of zero &lt;0&gt;");
  // Text3 sits before Text2 in the record, which is the file order the test name refers to.
  EXPECT_LT(EnglishRecord::Text3.offset, EnglishRecord::Text2.offset);
}

TEST(EnglishFile, InflectedFormsPointToTheirWord) {
  // Two kinds are joined with 和; three are joined with 、 and then 和.
  EXPECT_EQ(formNote("loved", "love", {'p', 'd'}), "loved: love 的过去式和过去分词");
  EXPECT_EQ(formNote("x", "y", {'p', 'd', 'i'}), "x: y 的过去式、过去分词和现在分词");
  // Of the seven items, only the p, d, i and 3 forms are kept; 0:go, 1:p and s:go are dropped.
  const QList<WordForm> forms = parseExchange("go", u"p:went/d:gone/i:going/3:goes/0:go/1:p/s:go");
  ASSERT_EQ(forms.size(), 4);
  EXPECT_EQ(forms[0].kind, 'p');
  EXPECT_EQ(forms[0].form, "went");

  const QList<lxdtool::EnglishEntry> entries = {{"go", "gou", "v. 去, 走", "v. move", forms},
                                       {"gone", "gɔn", "adj. 过去的", "", {}},
                                       {"mouse", "maus", "n. 老鼠", "n. a rodent", parseExchange("mouse", u"s:mice/s:Mice")}};
  // gone has an entry of its own and is not listed. mice is listed once, though it is given twice
  // with different case.
  EXPECT_EQ(formsWithoutEntry(entries), QStringList({"went", "going", "goes", "mice"}));
  TranscriptionStats stats;
  const EnglishFiles files = buildEnglishFile(entries, {{"went", "went"}}, {}, stats);
  // Seven records: the three entries plus one form record for each of went, going, goes and mice.
  EXPECT_EQ(files.recordCount, 7);
  EXPECT_EQ(files.formRecords, 4);
  EXPECT_EQ(files.notedWords, 1);

  suite::test::TempDir dir;
  const QString path = dir.write("Base3.lxd", files.records);
  // Looking up "Went" finds the record for "went", so findEnglish matches without regard to case.
  const auto went = Tavrel::lexicon::findEnglish(path, "Went");
  ASSERT_TRUE(went);
  EXPECT_EQ(went->text2, "went");
  // A form record's Text3 puts its note before the word's Chinese text, separated by a backslash.
  EXPECT_EQ(went->text3, "went: go 的过去式\\v. 去, 走");
  EXPECT_EQ(went->text4, "v. move");
  EXPECT_EQ(Tavrel::lexicon::findEnglish(path, "gone")->text3, "gone: go 的过去分词\\adj. 过去的");
  // No phonetic of its own: derived from its word's, and marked so.
  EXPECT_EQ(decodeHtmlReferences(Tavrel::lexicon::findEnglish(path, "goes")->text2), u"ɡəʊz（自动生成）");
  EXPECT_EQ(Tavrel::lexicon::findEnglish(path, "mice")->text3, "mice: mouse 的复数\\n. 老鼠");
}

TEST(EnglishFile, EveryRecordTranscribedAndAFormOfTwoWordsShowsBoth) {
  const QList<lxdtool::EnglishEntry> entries = {
      {"analyse", "'ænәlaiz", "vt. 分析, 细察", "v. consider in detail", parseExchange("analyse", u"3:analyses/s:analyses"), 2142},
      {"analysis", "ә'nælәsis", "n. 分析", "n. an investigation", parseExchange("analysis", u"s:analyses"), 811},
      {"ice cream", "", "冰淇淋", "", {}, 0},
      {"go", "gou", "v. 去", "", parseExchange("go", u"p:went"), 50},
      {"many", "'meni; 'mæni; 'mʌni; 'mɒni; 'mɔni; 'mini; 'məni; 'mjuni; 'mɪni", "adj. 许多", "", {}, 90}};
  // Two have no transcription: ice cream has an empty one, and went is a form with no entry of its
  // own.
  EXPECT_EQ(wordsWithoutTranscription(entries, {}), QStringList({"ice cream", "went"}));

  TranscriptionStats stats;
  const EnglishFiles files = buildEnglishFile(entries, {}, {{"ice cream", "ˈaɪs ˈkriːm"}, {"went", "went"}}, stats);
  EXPECT_EQ(files.fromSource, 4);
  EXPECT_EQ(files.mapped, 4);  // every source transcription here is in the older notation
  EXPECT_EQ(files.derived, 1);
  // Two transcriptions are generated, for ice cream and went, taken from the third argument of
  // buildEnglishFile.
  EXPECT_EQ(files.generated, 2);
  EXPECT_EQ(files.withoutPhonetic, 0);
  EXPECT_EQ(files.formsOfSeveralWords, 1);

  suite::test::TempDir dir;
  const QString path = dir.write("Base3.lxd", files.records);
  const auto analyses = Tavrel::lexicon::findEnglish(path, "analyses");
  ASSERT_TRUE(analyses);
  // analyses is a form of both analysis and analyse, so it shows both derived pronunciations,
  // analysis's first, as in Text3 and Text4.
  EXPECT_EQ(decodeHtmlReferences(analyses->text2), u"əˈnæləsiːz, ˈænəlaɪzɪz（自动生成）");
  EXPECT_EQ(analyses->text3, u"analyses: analysis 的复数\\n. 分析\\analyses: analyse 的第三人称单数和复数\\vt. 分析, 细察");
  EXPECT_EQ(analyses->text4, u"analysis:\r\nn. an investigation\r\nanalyse:\r\nv. consider in detail");
  EXPECT_EQ(decodeHtmlReferences(Tavrel::lexicon::findEnglish(path, "ice cream")->text2), u"ˈaɪs ˈkriːm（自动生成）");
  EXPECT_EQ(decodeHtmlReferences(Tavrel::lexicon::findEnglish(path, "go")->text2), u"ɡəʊ");

  // Too many pronunciations for the field: whole ones are kept, no reference is cut.
  const QByteArray many = Tavrel::lexicon::findEnglish(path, "many")->text2.toLatin1();
  // The nine pronunciations of many overflow Text2, yet the stored text stays within the field
  // size.
  EXPECT_LE(many.size(), EnglishRecord::Text2.size);
  EXPECT_TRUE(decodeHtmlReferences(QString::fromLatin1(many)).startsWith(u"ˈmeni, ˈmæni, "));
  // Whenever the text contains "&#x", a ";" follows its last occurrence, so no character reference
  // is cut in half.
  EXPECT_FALSE(many.contains("&#x") && many.mid(many.lastIndexOf("&#x")).indexOf(';') < 0);
  EXPECT_TRUE(decodeHtmlReferences(QString::fromLatin1(many)).endsWith(u"ni"));
}
