// SPDX-License-Identifier: MIT
#pragma once
// The word page's search: a row with a word's explanation and pinyin.
#include "platform/controls/CaptionedButton.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"
#include "dictionary/history/FoundWord.h"

#include <optional>

namespace Tavrel {

struct WordPage {
  platform::TextBox& txtSearchLexicon;
  platform::ListView& lvwLexiconResult;
  platform::CaptionedButton& cmdSearchLexicon;
};

// Adds a row with the word, its explanation and its pinyin from "Data\Base2.lxd" to the list.
// Returns the word found, whether its row was added or was there already.
std::optional<FoundWord> cmdSearchLexicon_Click(const WordPage& page);

}  // namespace Tavrel
