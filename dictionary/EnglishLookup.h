// SPDX-License-Identifier: MIT
#pragma once
// The English-to-Chinese page's search: a result page filled from "HTML\English.htm".
#include "platform/controls/BrowserPane.h"
#include "platform/controls/CaptionedButton.h"
#include "platform/controls/TextBox.h"
#include "dictionary/history/FoundWord.h"

#include <optional>

namespace Tavrel {

struct EnglishPage {
  platform::TextBox& txtEnglishSearch;
  platform::BrowserPane& bwsEnglishResult;
  platform::CaptionedButton& cmdSearchEnglish;
};

// Finds the word in "Data\Base3.lxd", writes its result page and shows it in the pane.
// Returns the word found, with its phonetic transcription and first Chinese meaning.
std::optional<FoundWord> cmdSearchEnglish_Click(const EnglishPage& page);

}  // namespace Tavrel
