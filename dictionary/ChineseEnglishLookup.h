// SPDX-License-Identifier: MIT
#pragma once
// The Chinese-to-English page's search: a result page filled from "HTML\CE.htm".
#include "platform/controls/BrowserPane.h"
#include "platform/controls/TextBox.h"
#include "dictionary/history/FoundWord.h"

#include <optional>

#include <functional>

namespace Tavrel {

// The button of this page keeps its caption and state throughout, so it is not needed here.
struct ChineseEnglishPage {
  platform::TextBox& txtSearchCE;
  platform::BrowserPane& bwsCEResult;
  // When set, makes the rendering of a word found into what the page shows (the learner's tone
  // colours and level mark); the rendering goes in as it is otherwise.
  std::function<QString(const QString& word, const QString& rendering)> dressRendering = {};
};

// Asks "Data\Base4.lxd" for the word's English rendering, writes its result page and shows it.
// Returns the word found, with the reading and first meaning of its rendering.
std::optional<FoundWord> cmdSearchCE_Click(const ChineseEnglishPage& page);

}  // namespace Tavrel
