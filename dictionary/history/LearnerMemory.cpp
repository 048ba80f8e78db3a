// SPDX-License-Identifier: MIT
#include "dictionary/history/LearnerMemory.h"

#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/FormControls.h"
#include "dictionary/Lexicon.h"
#include "dictionary/LookupMessages.h"
#include "dictionary/resStrings.h"
#include "dictionary/history/HomePageLists.h"
#include "dictionary/history/WordListExport.h"
#include "platform/Background.h"
#include "platform/FileSystem.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/SaveFileDialog.h"
#include "platform/WindowKeys.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ContextMenuEntries.h"
#include "platform/controls/ListView.h"

namespace Tavrel::history {
namespace {

constexpr char16_t kAddToWordList[] = u"加入生词本(&J)";
constexpr char16_t kHistorySetAside[] = u"历史记录文件无法读取，已改名保存为：\n%1\n历史记录从头开始。";
constexpr char16_t kWordListSetAside[] = u"生词本文件无法读取，已改名保存为：\n%1\n生词本从空开始，原来的词都在这个文件里。";
constexpr char16_t kNotMovedAway[] = u"文件无法读取，也无法改名：\n%1\n本次不会保存它。";
constexpr char16_t kNotSaved[] = u"无法保存：\n%1";
constexpr char16_t kExportAnkiTitle[] = u"导出生词本到 Anki";
constexpr char16_t kExportCsvTitle[] = u"导出生词本为 CSV";

// The result controls that offer the word-list entry in their context menus, by page.
constexpr const char* kResultControls[kLookupPages] = {"lvwSearchResult", "lvwLexiconResult", "bwsEnglishResult",
                                                       "bwsCEResult"};

// Both show an OK-only message box titled from the resource strings: tell for notices, warn for
// failures.
void tell(const QString& text) { platform::MsgBox(text, platform::vbOKOnly + platform::vbInformation, LoadResString(kTitleInformation)); }
void warn(const QString& text) { platform::MsgBox(text, platform::vbOKOnly + platform::vbExclamation, LoadResString(kTitleWarning)); }

// Reads one of the files; a damaged one is set aside with a notice.
template <typename Model>
Model loadModel(UserStateFile& file, const char16_t* setAsideNotice) {
  // The check handed to load is a full parse by the model's own fromBytes.
  const UserStateFile::Loaded loaded = file.load([](const QByteArray& b) { return Model::fromBytes(b).has_value(); });
  // A non-empty setAsideAs names the file the damaged one was renamed to. kept false is reported
  // with the file's path.
  if (!loaded.setAsideAs.isEmpty()) tell(programText(setAsideNotice).arg(loaded.setAsideAs));
  if (!loaded.kept) warn(programText(kNotMovedAway).arg(file.path()));
  // Empty bytes give an empty model. Otherwise the dereference relies on load returning only bytes
  // that passed the check.
  return loaded.bytes.isEmpty() ? Model{} : *Model::fromBytes(loaded.bytes);
}

}  // namespace

LearnerMemory::LearnerMemory(const platform::StoredForm& form, platform::Form& window)
    : form_(form), window_(window), pages_(form) {
  wireInput(window);
}

void LearnerMemory::wireInput(platform::Form& window) {
  // On the tab strip the arrows change pages with any modifier, Alt among them.
  const auto* tabFrame = findControl<ctlAeroTab>(form_, "tabFrame");
  platform::addWindowKey(window, QKeyCombination(Qt::AltModifier, Qt::Key_Left), [this] { stepBack(); }, tabFrame);
  platform::addWindowKey(window, QKeyCombination(Qt::AltModifier, Qt::Key_Right), [this] { stepForward(); }, tabFrame);
  platform::addWindowKey(window, QKeyCombination(Qt::ControlModifier, Qt::Key_D), [this] { addCurrentWord(); });
  platform::setBackForwardButtons(window, [this] { stepBack(); }, [this] { stepForward(); });

  // Pages 0 and 1 are lists, and their menu adds the selected row's word. The panes of pages 2 and
  // 3 have no rows, so they add the word their last look-up found. A control missing from the form
  // gets no entry.
  for (int page = 0; page < kLookupPages; ++page) {
    auto* control = findControl<platform::Control>(form_, kResultControls[page]);
    if (!control) continue;
    platform::addContextMenuEntries(*control, {{programText(kAddToWordList), [this, page] {
      if (auto word = page < 2 ? pages_.selectedWord(page) : lastFound_[std::size_t(page)]) addWord(*word);
    }}});
  }
  // Links of the program's own scheme on the home pane go to follow.
  if (auto* home = findControl<platform::BrowserPane>(form_, "bwsIndex"))
    home->setLinkHandler(kLinkScheme.toString(), [this](const QUrl& link) { follow(link); });
}

void LearnerMemory::loadAfterFirstPaint() {
  // The files are read only once the window is shown and idle. ensureLoaded makes this a no-op if
  // an earlier use already read them.
  platform::whenShownAndIdle(window_, [this] {
    ensureLoaded();
    refreshHomePage();
  });
}

void LearnerMemory::ensureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  recent_ = loadModel<RecentLookups>(historyFile_, kHistorySetAside);
  words_ = loadModel<WordList>(wordsFile_, kWordListSetAside);
}

const RecentLookups& LearnerMemory::recent() {
  ensureLoaded();
  return recent_;
}

const WordList& LearnerMemory::words() {
  ensureLoaded();
  return words_;
}

void LearnerMemory::searched(int page, const QString& text, const std::optional<FoundWord>& found) {
  // A look-up that found nothing, or a page out of range, leaves the history, the steps and the
  // last results alone.
  if (!found || page < 0 || page >= kLookupPages) return;
  ensureLoaded();
  // The text is trimmed, so the same word typed with stray blanks is a single entry in the recent
  // list, whose add drops equal look-ups.
  const Lookup lookup{page, text.trimmed()};
  // The step keeps what the page shows right now, so the result must already be on screen when
  // searched is called.
  steps_.record({lookup, *found, pages_.shown(page, found->word)});
  lastFound_[std::size_t(page)] = found;
  recent_.add(lookup);
  saveHistory();
  refreshHomePage();
}

bool LearnerMemory::stepBack() {
  const Step* step = steps_.back();
  showStep(step);
  return step != nullptr;
}

bool LearnerMemory::stepForward() {
  const Step* step = steps_.forward();
  showStep(step);
  return step != nullptr;
}

void LearnerMemory::showStep(const Step* step) {
  if (!step) return;
  pages_.show(*step);
  // Keeps lastFound_ in step with the shown result, so an add after stepping back takes the word
  // on screen, not the latest search.
  lastFound_[std::size_t(step->lookup.page)] = step->found;
}

// The word is chosen in this order: the selected row of the list page in view, else that page's
// last found word. When no look-up page is in view, it is the current session step's word. A pane
// page without a look-up yet adds nothing.
void LearnerMemory::addCurrentWord() {
  const std::optional<int> page = pages_.pageInView();
  std::optional<FoundWord> word;
  if (page) word = pages_.selectedWord(*page);
  if (!word && page) word = lastFound_[std::size_t(*page)];
  if (!word && !page && steps_.current()) word = steps_.current()->found;
  if (word) addWord(*word);
}

void LearnerMemory::addWord(FoundWord word) {
  ensureLoaded();
  // Words are kept once each, by their text alone, so a second add with another reading or meaning
  // is ignored.
  if (words_.contains(word.word)) return;
  // A character's row holds no meaning: its rendering in the Chinese-to-English lexicon gives one.
  if (word.meaning.isEmpty()) {
    // The rendering fills the meaning, and the reading only when the row had none, so a reading
    // from the row wins.
    const FoundWord rendered =
        wordOfRendering(word.word, lexicon::findRendering(lexicon::dataFile(QStringLiteral("Data\\Base4.lxd")), word.word));
    word.meaning = rendered.meaning;
    if (word.reading.isEmpty()) word.reading = rendered.reading;
  }
  words_.add(word);
  saveWords();
  refreshHomePage();
}

void LearnerMemory::removeWord(const QString& word) {
  ensureLoaded();
  if (!words_.remove(word)) return;
  saveWords();
  refreshHomePage();
}

void LearnerMemory::saveHistory() {
  QString error;
  if (!historyFile_.save(recent_.toBytes(), &error)) warn(programText(kNotSaved).arg(error));
}

void LearnerMemory::saveWords() {
  QString error;
  if (!wordsFile_.save(words_.toBytes(), &error)) warn(programText(kNotSaved).arg(error));
}

void LearnerMemory::follow(const QUrl& link) {
  const std::optional<HomeLink> asked = parseHomeLink(link);
  if (!asked) return;
  switch (asked->kind) {
    case HomeLink::Kind::LookUp: pages_.lookUp(asked->lookup); break;
    case HomeLink::Kind::Remove: removeWord(asked->word); break;
    case HomeLink::Kind::ExportAnki: exportAnki(); break;
    case HomeLink::Kind::ExportCsv: exportCsv(); break;
    case HomeLink::Kind::AllWords:
      // Stays set for the rest of the session, so later refreshes keep the full list.
      allWordsShown_ = true;
      refreshHomePage();
      break;
  }
}

void LearnerMemory::exportAnki() {
  ensureLoaded();
  exportTo(programText(kExportAnkiTitle), QStringLiteral("生词本-anki.txt"), QStringLiteral("Anki (*.txt)"),
           ankiNotes(words_.entries(), levelTag_));
}

void LearnerMemory::exportCsv() {
  ensureLoaded();
  exportTo(programText(kExportCsvTitle), QStringLiteral("生词本.csv"), QStringLiteral("CSV (*.csv)"),
           csvTable(words_.entries()));
}

void LearnerMemory::exportTo(const QString& title, const QString& name, const QString& filter, const QByteArray& bytes) {
  const QString path = platform::askSaveFileName(title, name, filter);
  if (path.isEmpty()) return;
  QString error;
  if (!platform::writeWholeFile(path, bytes, &error)) warn(programText(kNotSaved).arg(error));
}

void LearnerMemory::refreshHomePage() {
  auto* home = findControl<platform::BrowserPane>(form_, "bwsIndex");
  // Before the files are read the lists are unknown, so the page is left as it is.
  if (!home || !loaded_) return;
  // The pane's own address and HTML are captured once, before any lists are written in. Each
  // refresh therefore starts from the page without lists rather than from one that already has
  // them.
  if (homeLocation_.isEmpty()) {
    homeLocation_ = home->LocationURL();
    homeSource_ = home->PageSource();
  }
  // With both lists empty and the pane still showing its own HTML, there is nothing to add or take
  // away. After the last word is removed the source differs, so the bare page is shown again.
  if (recent_.items().isEmpty() && words_.entries().isEmpty() && home->PageSource() == homeSource_) return;
  home->ShowPage(homeLocation_, homePageWithLists(homeSource_, recent_.items(), words_.entries(), allWordsShown_));
}

}  // namespace Tavrel::history
