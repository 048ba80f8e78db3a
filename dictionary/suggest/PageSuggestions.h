// SPDX-License-Identifier: MIT
#pragma once
// The suggestion lists under the four look-up boxes of the main window. Each list comes from its
// page's index; choosing a row puts the word into the box and presses the page's search button,
// so the look-up runs on it as on a typed word.
#include "dictionary/suggest/Suggestions.h"

#include <array>
#include <memory>

namespace platform {
class Form;
class StoredForm;
class SuggestionPopup;
}  // namespace platform

namespace Tavrel::suggest {

class PageSuggestions {
 public:
  explicit PageSuggestions(const platform::StoredForm& form, LexiconPaths paths = programLexicons());
  ~PageSuggestions();
  PageSuggestions(const PageSuggestions&) = delete;
  PageSuggestions& operator=(const PageSuggestions&) = delete;

  // Builds the indexes once the window has had its first paint and the events queued by then are
  // handled, so that the build does not hold up the window; call before showing it.
  void buildAfterFirstPaint(platform::Form& window);

  Suggestions& suggestions() { return suggestions_; }
  // The list under the page's box; nullptr when the form has no such box.
  platform::SuggestionPopup* popup(Page page) const { return popups_[std::size_t(page)].get(); }

 private:
  Suggestions suggestions_;
  std::array<std::unique_ptr<platform::SuggestionPopup>, 4> popups_;
  // Lets the wait for the first paint outlive this object harmlessly.
  std::shared_ptr<Suggestions*> self_;
};

}  // namespace Tavrel::suggest
