// SPDX-License-Identifier: MIT
#include "dictionary/resStrings.h"

#include <array>
#include <utility>

namespace Tavrel {
namespace {

constexpr int kFirst = 101;

// Simplified Chinese, language 2052. Several texts stand under two numbers; each use takes its own.
constexpr std::array<const char16_t*, 50> kStrings = {
    u"需要查什么字：",                     // 101 label above the character box
    u"需要查什么词语(包括成语)：",          // 102 label above the word box
    u"需要查询的单词：",                   // 103 label above the English box
    u"需要查询的汉语：",                   // 104 label above the Chinese-to-English box
    u"查询结果：",                         // 105 label above each result area
    u"搜索汉语(&T)",                       // 106 cmdSearchCE
    u"该字解释(&D)",                       // 107 cmdDescribe at load
    u"清空列表(&R)",                       // 108 both clear buttons
    u"开始搜索(&S)",                       // 109 cmdSearchText at load
    u"查询词语(&W)",                       // 110 cmdSearchLexicon at load
    u"搜索单词(&M)",                       // 111 cmdSearchEnglish at load
    u"首页",                               // 112 tab 0
    u"汉语字典",                           // 113 tab 1
    u"汉语词典",                           // 114 tab 2
    u"英汉字典",                           // 115 tab 3
    u"汉英字典",                           // 116 tab 4
    u"关于软件",                           // 117 tab 5
    u"about:blank",                        // 118 first page of the result panes
    u"文字",                               // 119 heading: character
    u"总笔画数",                           // 120 heading: total strokes
    u"偏旁笔画数",                         // 121 heading: radical strokes
    u"偏旁部首",                           // 122 heading: radical
    u"五笔编码",                           // 123 heading: Wubi code
    u"拼音",                               // 124 heading: pinyin (characters)
    u"词语",                               // 125 heading: word
    u"解释",                               // 126 heading: explanation
    u"拼音",                               // 127 heading: pinyin (words)
    u"错误",                               // 128 title of error boxes
    u"警告",                               // 129 title of warning boxes
    u"词库被损坏!",                        // 130 data files missing at a look-up
    u"请输入需要搜索的文字!",              // 131 no input: explanation, English look-up
    u"搜索中...",                          // 132 caption while a search runs
    u"没有搜索到该文字!",                  // 133 not found: character, explanation, English
    u"该字解释(&D)",                       // 134 cmdDescribe after a search
    u"请输入需要搜索的汉语!",              // 135 no input: Chinese-to-English
    u"没有搜索到该词语!",                  // 136 not found: Chinese-to-English
    u"请输入需要搜索的文字!",              // 137 no input: character look-up
    u"搜索单词(&M)",                       // 138 cmdSearchEnglish after a search
    u"提示",                               // 139 title of information boxes
    u"请输入需要搜索的词语!",              // 140 no input: word look-up
    u"该词语可能已经存在!",                // 141 word already in the list
    u"没有搜索到该词语!",                  // 142 not found: word look-up
    u"查询词语(&W)",                       // 143 cmdSearchLexicon after a search
    u"开始搜索(&S)",                       // 144 cmdSearchText after a search
    u"该字可能已经存在!",                  // 145 character already in the list
    u"退出",                               // 146 title of the exit question
    u"真的要退出吗?",                      // 147 exit question
    u"启动失败",                           // 148 title of the start-up failure box
    u"找不到数据库文件,程序可能已损坏!",   // 149 data files missing at start-up
    u"该字不在本词典的字库中!",            // 150 character outside the code page
};

}  // namespace

QString LoadResString(int id) {
  const int index = id - kFirst;
  if (index < 0 || index >= int(kStrings.size())) return {};
  return QString::fromUtf16(kStrings[index]);
}

}  // namespace Tavrel
