// SPDX-License-Identifier: MIT
#pragma once
// What the dictionary keeps of the learner's work: the look-ups of this session to step back and
// forward through (Alt+Left, Alt+Right, the pointer's back and forward buttons), the last look-ups
// of all sessions and the word list (生词本; Ctrl+D or a list row's or result page's context
// menu adds the current word), both shown on the home page, which also removes words and exports
// the list. The files are read after the window's first paint, or at first use if sooner.
#include "dictionary/history/FoundWord.h"
#include "dictionary/history/LookupHistory.h"
#include "dictionary/history/PageResults.h"
#include "dictionary/history/UserStateFile.h"
#include "dictionary/history/WordList.h"
#include "dictionary/history/WordListExport.h"

#include <QUrl>

#include <array>
#include <optional>

namespace platform {
class Form;
class StoredForm;
}  // namespace platform

namespace Tavrel::history {

struct HomeLink;

class LearnerMemory {
 public:
  LearnerMemory(const platform::StoredForm& form, platform::Form& window);

  // Reads the files and fills the home page once the window has painted; call before it shows.
  void loadAfterFirstPaint();

  // Every page's look-up ends here: `text` is what the box held, `found` the word it found.
  void searched(int page, const QString& text, const std::optional<FoundWord>& found);

  // Shows the look-up before or after the one in view; false at either end.
  bool stepBack();
  bool stepForward();

  // Adds the word of the page in view: a list's selected row, or the page's last result.
  void addCurrentWord();
  void addWord(FoundWord word);
  void removeWord(const QString& word);
  void exportAnki();
  void exportCsv();
  // How an exported note names a word's level as a tag; no tags until set.
  void setLevelTag(TagOf levelTag) { levelTag_ = std::move(levelTag); }

  const RecentLookups& recent();
  const WordList& words();
  const SessionSteps& steps() const { return steps_; }

 private:
  void ensureLoaded();
  void wireInput(platform::Form& window);
  void follow(const QUrl& link);
  void showStep(const Step* step);
  void saveHistory();
  void saveWords();
  void refreshHomePage();
  void exportTo(const QString& title, const QString& name, const QString& filter, const QByteArray& bytes);

  const platform::StoredForm& form_;
  platform::Form& window_;
  PageResults pages_;
  UserStateFile historyFile_{QStringLiteral("history.txt")};
  UserStateFile wordsFile_{QStringLiteral("word-list.txt")};
  bool loaded_ = false;
  bool allWordsShown_ = false;
  RecentLookups recent_;
  WordList words_;
  SessionSteps steps_;
  std::array<std::optional<FoundWord>, kLookupPages> lastFound_;
  QString homeLocation_, homeSource_;  // the home page's own file and HTML, as its pane read them
  TagOf levelTag_;
};

}  // namespace Tavrel::history
