// SPDX-License-Identifier: MIT
#include "dictionary/CommandLookup.h"

#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/SearchPages.h"
#include "dictionary/frmMain.h"
#include "platform/SelectedText.h"
#include "platform/controls/TextBox.h"

namespace Tavrel {
namespace {

// The page's place in kSearchControls; its tab comes one later (the home page is first).
constexpr std::size_t kEnglishSearch = 2;
// Indexes into kSearchControls; the page's tab is 4.
constexpr std::size_t kChineseEnglishSearch = 3;

void lookUpText(frmMain& window, const QString& text) {
  // Text that pageFor takes as English goes to the English page; any other text goes to the
  // Chinese-English page.
  const std::size_t page = pageFor(text) == LookupPage::English ? kEnglishSearch : kChineseEnglishSearch;
  const platform::StoredForm& c = window.controls();
  auto* tabFrame = c.find<ctlAeroTab>(QStringLiteral("tabFrame"));
  auto* box = c.find<platform::TextBox>(QString::fromLatin1(kSearchControls[page].box));
  auto* button = c.find<ctlAButton>(QString::fromLatin1(kSearchControls[page].button));
  // If any control is missing, nothing happens: no tab switch and no text change.
  if (!tabFrame || !box || !button) return;
  // Tabs count from the home page, so search index 2 (English) becomes tab 3.
  tabFrame->setActiveTab(static_cast<int>(page) + 1);
  // oneLine flattens the text to a single line, as pasting into the box would.
  box->setText(platform::TextBox::oneLine(text));  // as pasted text
  box->setFocus();
  pressSearchButton(*button);
}

}  // namespace

void runLookupRequest(frmMain& window, const LookupRequest& request) {
  switch (request.kind) {
    case LookupRequest::Kind::Text:
      lookUpText(window, request.text);
      break;
    case LookupRequest::Kind::Selection:
      // The look-up runs in the callback, once the primary selection and clipboard have been read;
      // selectionQuery picks the text from the two.
      platform::readSelections(window.form(), [&window](const QString& primary, const QString& clipboard) {
        lookUpText(window, selectionQuery(primary, clipboard));
      });
      break;
    case LookupRequest::Kind::None:
      break;
  }
}

}  // namespace Tavrel
