// SPDX-License-Identifier: MIT
#pragma once
// The controls of the four look-up pages with the window's button captions, and the pages the
// look-up handlers take, for tests that call the handlers without the window.
#include "dictionary/CharacterLookup.h"
#include "dictionary/ChineseEnglishLookup.h"
#include "dictionary/EnglishLookup.h"
#include "dictionary/WordLookup.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ListView.h"
#include "platform/controls/CaptionedButton.h"
#include "platform/controls/TextBox.h"

namespace suite::test {

struct LookupPages {
  platform::TextBox searchText, searchLexicon, englishSearch, searchCE;
  platform::ListView searchResult, lexiconResult;
  platform::BrowserPane englishResult, ceResult;
  platform::PlainButton cmdSearchText{"开始搜索(&S)"}, cmdDescribe{"该字解释(&D)"}, cmdSearchLexicon{"查询词语(&W)"},
      cmdSearchEnglish{"搜索单词(&M)"};
  Tavrel::CharacterPage characterPage{searchText, searchResult, cmdSearchText, cmdDescribe};
  Tavrel::WordPage wordPage{searchLexicon, lexiconResult, cmdSearchLexicon};
  Tavrel::EnglishPage englishPage{englishSearch, englishResult, cmdSearchEnglish};
  Tavrel::ChineseEnglishPage cePage{searchCE, ceResult};
};

}  // namespace suite::test
