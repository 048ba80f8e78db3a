// SPDX-License-Identifier: MIT
#include "dictionary/EnglishLookup.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LookupMessages.h"
#include "dictionary/ResultPage.h"

namespace Tavrel {
namespace {

constexpr int kNoWord = 131;           // "请输入需要搜索的文字!"
constexpr int kWordNotFound = 133;     // "没有搜索到该文字!"
constexpr int kButtonCaption = 138;    // "搜索单词(&M)"

}  // namespace

std::optional<FoundWord> cmdSearchEnglish_Click(const EnglishPage& page) {
  // The template is read anew at every click, before anything else.
  const QString pageTemplate = mdlCommon::ReadTextFile(lexicon::dataFile(QStringLiteral("HTML\\English.htm")));
  const QString word = mdlCommon::TrimSpaces(page.txtEnglishSearch.Text());
  if (!readyToLookUp(!word.isEmpty(), kNoWord)) return std::nullopt;
  const SearchingButton searching(page.cmdSearchEnglish, kButtonCaption);

  const auto entry = lexicon::findEnglish(lexicon::dataFile(QStringLiteral("Data\\Base3.lxd")), word);
  if (!entry) {
    showInformation(kWordNotFound);
    return std::nullopt;
  }
  // Values from the lexicon may carry markup and go in as they stand; the page and its file
  // are named after the record's word, not after the input.
  const QString text3 = mdlCommon::FillPlaceholders(entry->text3, {QStringLiteral("\\"), QStringLiteral("\r\n")});
  const QString filled = mdlCommon::FillPlaceholders(
      pageTemplate, {QStringLiteral("%1"), entry->word, QStringLiteral("%2"), entry->text2,
                     QStringLiteral("%3"), text3, QStringLiteral("%4"), entry->text4});
  const QString path = writeResultPage(entry->word, filled);
  if (!path.isEmpty()) page.bwsEnglishResult.Navigate(path);
  return FoundWord{entry->word, history::plainText(entry->text2),
                   history::firstMeaning(history::plainText(text3))};
}

}  // namespace Tavrel
