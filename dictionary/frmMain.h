// SPDX-License-Identifier: MIT
#pragma once
// The dictionary's main window: a tab strip of six pages (home, character, word, English to
// Chinese, Chinese to English, About) built from its stored form, the look-ups behind its
// buttons, the two clear buttons and the question before it closes.
#include "platform/forms/StoredForm.h"

#include <memory>

namespace Tavrel {

namespace suggest {
class PageSuggestions;
}
namespace history {
class LearnerMemory;
}

class CharacterCards;
class CharacterTools;

namespace learning {
class LearningTools;
}

class frmMain {
 public:
  // Builds the whole window, ready to be shown.
  frmMain();
  // Builds the window and shows it for the program's start: the home page is painted before the
  // other pages are built and wired, so the window appears sooner; the user's keys and clicks wait
  // until it is complete.
  static std::unique_ptr<frmMain> ShowHomePageFirst();
  ~frmMain();
  frmMain(const frmMain&) = delete;
  frmMain& operator=(const frmMain&) = delete;

  // Runs the window's load handler and shows it.
  void Show();

  platform::Form& form() { return stored_->form(); }
  // The window's controls by name, as its stored form made them.
  const platform::StoredForm& controls() const { return *stored_; }
  // The suggestion lists under the four look-up boxes.
  suggest::PageSuggestions& suggestions() { return *suggestions_; }
  // The handwriting pad and the radical index of the character page.
  CharacterTools& characterTools() { return *characterTools_; }
  // Opens the card of a character (its window is made at the first card).
  void openCharacterCard(const QString& character);
  CharacterCards& characterCards() { return *characterCards_; }
  // The learner's tools of the word and Chinese-to-English pages.
  learning::LearningTools& learningTools() { return *learningTools_; }
  // The look-up history and the word list.
  history::LearnerMemory& learnerMemory() { return *learnerMemory_; }

  // The user asked to close the window: Yes ends the program at once, No sets `Cancel` and
  // keeps the window with everything on it.
  void Form_Unload(bool& Cancel);

 private:
  explicit frmMain(platform::StoredForm::Build build);
  // Builds what the constructor left out and ties the look-ups and the learner's tools to it.
  void completeWindow();
  void Form_Load();
  // The title, the tabs and the home page: what shows when the window opens.
  void loadHomePage();
  void loadOtherPages();
  // The suggestion index and the learner's history, made once the window has been painted.
  void startIdleWork();
  // Ties each text box, list and pane to its label, and names the panes that fill a page.
  void nameControls();
  void wireButtons();
  void cmdClearResult_Click();
  void cmdClearLexicon_Click();

  std::unique_ptr<platform::StoredForm> stored_;
  std::unique_ptr<suggest::PageSuggestions> suggestions_;
  std::unique_ptr<CharacterCards> characterCards_;
  std::unique_ptr<CharacterTools> characterTools_;
  std::unique_ptr<learning::LearningTools> learningTools_;
  std::unique_ptr<history::LearnerMemory> learnerMemory_;
};

}  // namespace Tavrel
