// SPDX-License-Identifier: MIT
#pragma once
// The character page's two searches: a row of a character's data, and its long explanation.
#include "platform/controls/CaptionedButton.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"
#include "dictionary/history/FoundWord.h"

#include <optional>

namespace Tavrel {

// The controls of the character page that the searches use.
struct CharacterPage {
  platform::TextBox& txtSearchText;
  platform::ListView& lvwSearchResult;
  platform::CaptionedButton& cmdSearchText;
  platform::CaptionedButton& cmdDescribe;
};

// Adds a row with the character's five fields from "Data\Base1.lxd" to the list. Returns the
// character found (with its pinyin), whether its row was added or was there already.
std::optional<FoundWord> cmdSearchText_Click(const CharacterPage& page);

// Shows the character's explanation from "Data\Base5.lxd" in a message box.
void cmdDescribe_Click(const CharacterPage& page);

}  // namespace Tavrel
