// SPDX-License-Identifier: MIT
#pragma once
// The four look-up pages as the history sees them: what a page shows after a look-up, showing it
// again without a search, the word of a list's selected row, and running a look-up anew.
#include "dictionary/history/LookupHistory.h"

#include <optional>

namespace platform {
class StoredForm;
}

namespace Tavrel::history {

class PageResults {
 public:
  explicit PageResults(const platform::StoredForm& form);

  // The look-up page in view (0 to 3), or nothing on the home and About pages.
  std::optional<int> pageInView() const;

  // What `page` shows now of the look-up that found `word`.
  ShownResult shown(int page, const QString& word) const;
  // Brings the step's page into view with its box text and its result as they were: a list's row
  // is selected (and put back when the list was cleared meanwhile), a pane shows its page again.
  void show(const Step& step) const;

  // The word of the selected row of a list page; nothing on other pages or without a selection.
  std::optional<FoundWord> selectedWord(int page) const;

  // Brings the page into view, puts the text into its box and presses its search button.
  void lookUp(const Lookup& lookup) const;

 private:
  void bringIntoView(const Lookup& lookup) const;

  const platform::StoredForm& form_;
};

}  // namespace Tavrel::history
