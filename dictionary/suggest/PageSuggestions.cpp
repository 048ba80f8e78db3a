#include "dictionary/suggest/PageSuggestions.h"

#include "controls/button/ctlAButton.h"
#include "platform/Background.h"
#include "platform/controls/SuggestionPopup.h"
#include "platform/forms/StoredForm.h"

namespace Tavrel::suggest {
namespace {

// Each page's box and search button.
struct PageControls {
  Page page;
  const char* box;
  const char* button;
};
constexpr PageControls kPages[] = {{Page::Character, "txtSearchText", "cmdSearchText"},
                                   {Page::Word, "txtSearchLexicon", "cmdSearchLexicon"},
                                   {Page::English, "txtEnglishSearch", "cmdSearchEnglish"},
                                   {Page::ChineseEnglish, "txtSearchCE", "cmdSearchCE"}};

QList<platform::SuggestionRow> rowsOf(const std::vector<Suggestion>& found) {
  QList<platform::SuggestionRow> rows;
  rows.reserve(qsizetype(found.size()));
  for (const Suggestion& s : found) rows.append({s.word, s.reading, s.gloss});
  return rows;
}

}  // namespace

PageSuggestions::PageSuggestions(const platform::StoredForm& form, LexiconPaths paths)
    : suggestions_(std::move(paths)), self_(std::make_shared<Suggestions*>(&suggestions_)) {
  for (const PageControls& p : kPages) {
    auto* box = form.find<platform::TextBox>(QString::fromLatin1(p.box));
    auto* button = form.find<ctlAButton>(QString::fromLatin1(p.button));
    if (!box || !button) continue;
    const Page page = p.page;
    popups_[std::size_t(page)] = std::make_unique<platform::SuggestionPopup>(
        *box, [this, page](const QString& typed) { return rowsOf(suggestions_.find(page, typed)); },
        // A press of the button: nothing while it is busy with a search.
        [button](const QString&) {
          if (button->Enabled() && button->events.Click) button->events.Click();
        });
  }
  // New rows for whatever is being typed (a list only opens under the box that has the focus).
  suggestions_.setOnReady([this] {
    for (const auto& popup : popups_)
      if (popup) popup->update();
  });
}

PageSuggestions::~PageSuggestions() = default;

void PageSuggestions::buildAfterFirstPaint(platform::Form& window) {
  platform::afterFirstPaint(window, [alive = std::weak_ptr<Suggestions*>(self_)] {
    if (const auto self = alive.lock()) (*self)->refresh();
  });
}

}  // namespace Tavrel::suggest
