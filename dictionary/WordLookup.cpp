// SPDX-License-Identifier: MIT
#include "dictionary/WordLookup.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LookupMessages.h"

namespace Tavrel {
namespace {

constexpr int kNoWord = 140;             // "请输入需要搜索的词语!"
constexpr int kWordNotFound = 142;       // "没有搜索到该词语!"
constexpr int kWordAlreadyListed = 141;  // "该词语可能已经存在!"
constexpr int kButtonCaption = 143;      // "查询词语(&W)"

}  // namespace

std::optional<FoundWord> cmdSearchLexicon_Click(const WordPage& page) {
  // The word is taken once: editing the box during the search changes nothing.
  const QString word = mdlCommon::TrimSpaces(page.txtSearchLexicon.Text());
  // An empty trimmed word gets the kNoWord warning; the button switches to searching only once
  // both checks pass.
  if (!readyToLookUp(!word.isEmpty(), kNoWord)) return std::nullopt;
  // It is held until the function returns, so the caption comes back only after the message boxes
  // below.
  const SearchingButton searching(page.cmdSearchLexicon, kButtonCaption);

  const auto entry = lexicon::findWord(lexicon::dataFile(QStringLiteral("Data\\Base2.lxd")), word);
  if (!entry) {
    showInformation(kWordNotFound);
    return std::nullopt;
  }
  // A null row is taken to mean the word is listed already; the warning is shown but the word is
  // still returned.
  if (auto* row = page.lvwLexiconResult.ListItems().Add(entry->word, entry->word)) {
    row->ListSubItems().Add(1, entry->explanation);
    row->ListSubItems().Add(2, entry->pinyin);
  } else {
    showWarning(kWordAlreadyListed);
  }
  // The pinyin and the explanation are returned as plain text, and the explanation is cut to its
  // first meaning.
  return FoundWord{entry->word, history::plainText(entry->pinyin),
                   history::firstMeaning(history::plainText(entry->explanation))};
}

}  // namespace Tavrel
