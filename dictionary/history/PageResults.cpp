// SPDX-License-Identifier: MIT
#include "dictionary/history/PageResults.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/FormControls.h"
#include "dictionary/SearchPages.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"

namespace Tavrel::history {
namespace {

// The result control of each look-up page, in the order of kSearchControls; a list on the first
// two, a pane on the others.
constexpr const char* kResults[kLookupPages] = {"lvwSearchResult", "lvwLexiconResult", "bwsEnglishResult", "bwsCEResult"};
// The page's tab: the home page comes first.
int tabOf(int page) { return page + 1; }

// Where a row's reading and meaning stand: the character list's pinyin column, the word list's
// pinyin and explanation columns (sub-item numbers; 0 for none).
struct RowColumns {
  int reading;
  int meaning;
};
// The character list has no meaning column, so its 0 leaves the meaning empty. Both entries name a
// reading column.
constexpr RowColumns kRowColumns[2] = {{5, 0}, {2, 1}};

}  // namespace

PageResults::PageResults(const platform::StoredForm& form) : form_(form) {}

std::optional<int> PageResults::pageInView() const {
  auto* tabFrame = findControl<ctlAeroTab>(form_, "tabFrame");
  if (!tabFrame) return std::nullopt;
  // Tab 0, the home page, gives -1, and tabs after the four look-up pages give indices past 3;
  // both give nothing.
  const int page = tabFrame->ActiveTab() - 1;
  if (page < 0 || page >= kLookupPages) return std::nullopt;
  return page;
}

ShownResult PageResults::shown(int page, const QString& word) const {
  ShownResult result;
  if (auto* list = findControl<platform::ListView>(form_, kResults[page])) {
    // The row is looked up by its key, the found word. Its key, its text and every sub-item in
    // order make up the saved row.
    if (const platform::ListItem* row = list->ListItems().Find(word)) {
      result.row << row->Key() << row->Text();
      for (int i = 1; i <= row->ListSubItems().Count(); ++i) result.row << row->ListSubItems().Item(i);
    }
  } else if (auto* pane = findControl<platform::BrowserPane>(form_, kResults[page])) {
    result.location = pane->LocationURL();
    result.html = pane->PageSource();
  }
  return result;
}

void PageResults::show(const Step& step) const {
  bringIntoView(step.lookup);
  const int page = step.lookup.page;
  // A list step needs at least a key and a text. A step with an empty row, as when shown found no
  // row for the word, only changes the tab and the box.
  if (auto* list = findControl<platform::ListView>(form_, kResults[page]); list && step.shown.row.size() >= 2) {
    const QStringList& texts = step.shown.row;
    platform::ListItem* row = list->ListItems().Find(texts[0]);
    // When the list no longer holds the row, it is added back: a saved row [key, text, a, b] gives
    // sub-items 1 = a and 2 = b.
    if (!row && (row = list->ListItems().Add(texts[0], texts[1])))
      for (int i = 2; i < texts.size(); ++i) row->ListSubItems().Add(i - 1, texts[i]);
    if (row) row->Select();
  } else if (auto* pane = findControl<platform::BrowserPane>(form_, kResults[page]); pane && !step.shown.location.isEmpty()) {
    pane->ShowPage(step.shown.location, step.shown.html);
  }
}

std::optional<FoundWord> PageResults::selectedWord(int page) const {
  // Only pages 0 and 1 are lists. The key is the word; the reading and meaning are turned into
  // plain text, and the meaning is cut to its first sense.
  if (page < 0 || page >= 2) return std::nullopt;
  auto* list = findControl<platform::ListView>(form_, kResults[page]);
  const platform::ListItem* row = list ? list->SelectedItem() : nullptr;
  if (!row) return std::nullopt;
  const RowColumns columns = kRowColumns[page];
  return FoundWord{row->Key(), plainText(row->ListSubItems().Item(columns.reading)),
                   columns.meaning ? firstMeaning(plainText(row->ListSubItems().Item(columns.meaning))) : QString()};
}

void PageResults::lookUp(const Lookup& lookup) const {
  bringIntoView(lookup);
  if (auto* button = findControl<ctlAButton>(form_, kSearchControls[std::size_t(lookup.page)].button))
    pressSearchButton(*button);
}

void PageResults::bringIntoView(const Lookup& lookup) const {
  // The tab is set only when another one is active, so a look-up on the page in view does not
  // switch tabs again.
  if (auto* tabFrame = findControl<ctlAeroTab>(form_, "tabFrame"); tabFrame && tabFrame->ActiveTab() != tabOf(lookup.page))
    tabFrame->setActiveTab(tabOf(lookup.page));
  if (auto* box = findControl<platform::TextBox>(form_, kSearchControls[std::size_t(lookup.page)].box))
    box->setText(lookup.text);
}

}  // namespace Tavrel::history
