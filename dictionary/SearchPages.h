// SPDX-License-Identifier: MIT
#pragma once
// The four look-up pages' search boxes and buttons, by their names in the stored form, and how a
// box asks its page to search.
#include "controls/button/ctlAButton.h"

#include <array>

namespace Tavrel {

struct SearchControls {
  const char* box;
  const char* button;
};

// In page order: character, word, English to Chinese, Chinese to English.
inline constexpr std::array<SearchControls, 4> kSearchControls = {{{"txtSearchText", "cmdSearchText"},
                                                                   {"txtSearchLexicon", "cmdSearchLexicon"},
                                                                   {"txtEnglishSearch", "cmdSearchEnglish"},
                                                                   {"txtSearchCE", "cmdSearchCE"}}};

// Presses a page's search button as a click on it does; nothing while it is disabled (its search
// is running).
inline void pressSearchButton(ctlAButton& button) {
  if (button.Enabled() && button.events.Click) button.events.Click();
}

}  // namespace Tavrel
