// SPDX-License-Identifier: MIT
#include "dictionary/ChineseEnglishLookup.h"

#include "common/mdlCommon.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LookupMessages.h"
#include "dictionary/ResultPage.h"

namespace Tavrel {
namespace {

constexpr int kNoWord = 135;        // "请输入需要搜索的汉语!"
constexpr int kWordNotFound = 136;  // "没有搜索到该词语!"

}  // namespace

std::optional<FoundWord> cmdSearchCE_Click(const ChineseEnglishPage& page) {
  const QString word = mdlCommon::TrimSpaces(page.txtSearchCE.Text());
  if (!readyToLookUp(!word.isEmpty(), kNoWord)) return std::nullopt;
  const QString rendering = lexicon::findRendering(lexicon::dataFile(QStringLiteral("Data\\Base4.lxd")), word);
  if (mdlCommon::TrimSpaces(rendering).isEmpty()) {
    showInformation(kWordNotFound);
    return std::nullopt;
  }
  const QString pageTemplate = mdlCommon::ReadTextFile(lexicon::dataFile(QStringLiteral("HTML\\CE.htm")));
  // The user's own text is escaped before it goes into the page; the rendering goes in as it is.
  const QString shown = page.dressRendering ? page.dressRendering(word, rendering) : rendering;
  const QString filled = mdlCommon::FillPlaceholders(
      pageTemplate, {QStringLiteral("%1"), escapeHtml(word), QStringLiteral("%2"), shown});
  const QString path = writeResultPage(word, filled);
  if (!path.isEmpty()) page.bwsCEResult.Navigate(path);
  return history::wordOfRendering(word, rendering);
}

}  // namespace Tavrel
