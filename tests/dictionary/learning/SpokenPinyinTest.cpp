// SPDX-License-Identifier: MIT
// The text handed to the pinyin voice: tone numbers, and the tone changes of 一 and 不.
#include "dictionary/learning/SpokenPinyin.h"

#include <gtest/gtest.h>

namespace Tavrel::learning {
namespace {

struct Case {
  const char16_t* word;
  const char16_t* reading;
  const char* spoken;
};

constexpr Case kCases[] = {
    // 一 before the four tones, and where it keeps its own first tone.
    {u"一个", u"yī ge", "yi2 ge4"},
    {u"一天", u"yī tiān", "yi4 tian1"},
    {u"一年", u"yī nián", "yi4 nian2"},
    {u"一起", u"yī qǐ", "yi4 qi3"},
    {u"一样", u"yī yàng", "yi2 yang4"},
    {u"一下子", u"yī xià zi", "yi2 xia4 zi5"},
    {u"一心一意", u"yī xīn yī yì", "yi4 xin1 yi2 yi4"},
    {u"一模一样", u"yī mú yī yàng", "yi4 mu2 yi2 yang4"},
    {u"第一", u"dì yī", "di4 yi1"},
    {u"第一次", u"dì yī cì", "di4 yi1 ci4"},
    {u"统一", u"tǒng yī", "tong3 yi1"},
    {u"十一", u"shí yī", "shi2 yi1"},
    {u"一二三", u"yī èr sān", "yi1 er4 san1"},
    {u"一九八四", u"yī jiǔ bā sì", "yi1 jiu3 ba1 si4"},
    {u"一月", u"yī yuè", "yi1 yue4"},
    {u"一", u"yī", "yi1"},
    {u"看一看", u"kàn yi kàn", "kan4 yi5 kan4"},
    // 不 before a fourth tone only.
    {u"不是", u"bù shì", "bu2 shi4"},
    {u"不好", u"bù hǎo", "bu4 hao3"},
    {u"不对", u"bù duì", "bu2 dui4"},
    {u"不行", u"bù xíng", "bu4 xing2"},
    {u"不吃", u"bù chī", "bu4 chi1"},
    {u"不", u"bù", "bu4"},
    {u"对不起", u"duì bu qǐ", "dui4 bu5 qi3"},
    {u"不三不四", u"bù sān bù sì", "bu4 san1 bu2 si4"},
    {u"一定不去", u"yī dìng bù qù", "yi2 ding4 bu2 qu4"},
    // Third tones are left to the voice; neutral tones are 5.
    {u"你好", u"nǐ hǎo", "ni3 hao3"},
    {u"很好", u"hěn hǎo", "hen3 hao3"},
    {u"东西", u"dōng xi / dōng xī", "dong1 xi5"},
    {u"妈妈", u"mā ma", "ma1 ma5"},
    {u"朋友", u"péng you", "peng2 you5"},
    // ü, capitals, r-colouring, tone numbers, and words the reading does not align with.
    {u"绿", u"lǜ", "lv4"},
    {u"女儿", u"nǚ ér", "nv3 er2"},
    {u"北京", u"Běi jīng", "bei3 jing1"},
    {u"一点儿", u"yī diǎn r", "yi4 dian3r"},
    {u"哪儿", u"nǎr", "na3r"},
    {u"一会儿", u"yi1 hui4 r5", "yi2 hui4r"},
    {u"画蛇添足", u"huà shé tiān zú", "hua4 she2 tian1 zu2"},
    {u"卡拉OK", u"kǎ lā O K", "ka3 la1 o5 k5"},
    {u"一A", u"yī", "yi1"},
    {u"", u"", ""},
};

TEST(SpokenPinyinTest, GivesTheVoiceToneNumbersWithTheChangesOfYiAndBu) {
  for (const Case& c : kCases) {
    const QString word = QString::fromUtf16(c.word);
    EXPECT_EQ(spokenPinyin(word, QString::fromUtf16(c.reading)).toStdString(), c.spoken) << word.toStdString();
  }
}

}  // namespace
}  // namespace Tavrel::learning
