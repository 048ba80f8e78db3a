// SPDX-License-Identifier: MIT
#include "dictionary/suggest/PageSuggestions.h"

#include "dictionary/SearchPages.h"
#include "platform/Background.h"
#include "platform/controls/SuggestionPopup.h"
#include "platform/forms/StoredForm.h"

namespace Tavrel::suggest {
namespace {

// The pages of kSearchControls are in the order of Page.
static_assert(kSearchControls.size() == std::size_t(Page::ChineseEnglish) + 1);

// Copies each suggestion's word, reading and gloss into a row, in the order found.
QList<platform::SuggestionRow> rowsOf(const std::vector<Suggestion>& found) {
  QList<platform::SuggestionRow> rows;
  rows.reserve(qsizetype(found.size()));
  for (const Suggestion& s : found) rows.append({s.word, s.reading, s.gloss});
  return rows;
}

}  // namespace

// Only self_ owns the pointer to suggestions_, so the weak copy made in buildAfterFirstPaint stops
// locking once this object is destroyed.
PageSuggestions::PageSuggestions(const platform::StoredForm& form, LexiconPaths paths)
    : suggestions_(std::move(paths)), self_(std::make_shared<Suggestions*>(&suggestions_)) {
  for (std::size_t i = 0; i < kSearchControls.size(); ++i) {
    auto* box = form.find<platform::TextBox>(QString::fromLatin1(kSearchControls[i].box));
    auto* button = form.find<ctlAButton>(QString::fromLatin1(kSearchControls[i].button));
    // A page missing its box or button gets no popup; its slot stays null.
    if (!box || !button) continue;
    // Valid because kSearchControls follows Page's order, as the static_assert checks.
    const auto page = Page(i);
    popups_[i] = std::make_unique<platform::SuggestionPopup>(
        *box, [this, page](const QString& typed) { return rowsOf(suggestions_.find(page, typed)); },
        [button](const QString&) { pressSearchButton(*button); });
  }
  // New rows for whatever is being typed (a list only opens under the box that has the focus).
  suggestions_.setOnReady([this] {
    // Null slots are pages without a popup.
    for (const auto& popup : popups_)
      if (popup) popup->update();
  });
}

PageSuggestions::~PageSuggestions() = default;

void PageSuggestions::buildAfterFirstPaint(platform::Form& window) {
  // If this object is destroyed before the window is shown and idle, the lock fails and refresh is
  // skipped.
  platform::whenShownAndIdle(window, [alive = std::weak_ptr<Suggestions*>(self_)] {
    if (const auto self = alive.lock()) (*self)->refresh();
  });
}

}  // namespace Tavrel::suggest
