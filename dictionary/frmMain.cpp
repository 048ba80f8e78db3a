// SPDX-License-Identifier: MIT
#include "dictionary/frmMain.h"

#include "common/mdlCommon.h"
#include "controls/button/ButtonKind.h"
#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/TabAccessibility.h"
#include "controls/tabstrip/TabKind.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/CharacterLookup.h"
#include "dictionary/CharacterTools.h"
#include "dictionary/cards/CardEntryPoints.h"
#include "dictionary/cards/CharacterCards.h"
#include "dictionary/ChineseEnglishLookup.h"
#include "dictionary/EnglishLookup.h"
#include "dictionary/WordLookup.h"
#include "dictionary/learning/HskLevels.h"
#include "dictionary/learning/LearningTools.h"
#include "dictionary/history/LearnerMemory.h"
#include "dictionary/resStrings.h"
#include "dictionary/SearchPages.h"
#include "dictionary/SuggestionTyping.h"
#include "dictionary/suggest/PageSuggestions.h"
#include "imaging/cls32bppDIB.h"
#include "platform/App.h"
#include "platform/Background.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/accessibility/AccessibleControls.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/FocusReturn.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"

#include <array>
#include <functional>

namespace Tavrel {
namespace {

// The stored form is built into the program; a build without it opens an empty window.
platform::FormDescription storedMainForm() {
  // The ":/" prefix names a Qt resource inside the program; when loading gives no description, a
  // default-constructed one is used.
  return platform::loadFormDescription(QStringLiteral(":/Tavrel/frmMain.json")).value_or(platform::FormDescription{});
}

// Converts the Latin-1 name to a QString and forwards it to StoredForm::find. In this file, only
// the lblMessages look-ups pass an index; every other call keeps the default of -1.
template <typename T>
T* find(const platform::StoredForm& form, const char* name, int index = -1) {
  return form.find<T>(QString::fromLatin1(name), index);
}

// The window's icon among the program's own resources.
constexpr int kIconResource = 1;

// How long the start waits for the home page to be painted before it builds the other pages anyway.
constexpr int kFirstPaintPatienceMs = 2000;

// Label captions at load: lblMessages 0 to 7.
constexpr std::array<int, 8> kLabelStrings = {101, 105, 102, 105, 103, 105, 104, 105};

// Button captions at load, in the order they are set.
struct ButtonCaption {
  const char* name;
  int string;
};
// cmdClearResult and cmdClearLexicon both take string 108.
constexpr std::array<ButtonCaption, 7> kButtonCaptions = {{{"cmdSearchCE", 106},
                                                           {"cmdDescribe", 107},
                                                           {"cmdClearResult", 108},
                                                           {"cmdSearchText", 109},
                                                           {"cmdClearLexicon", 108},
                                                           {"cmdSearchLexicon", 110},
                                                           {"cmdSearchEnglish", 111}}};

// Tab captions at load: strings 112 to 117.
constexpr int kTabCount = 6;
// Tab i gets string 112 + i, so the six tabs use 112 to 117. nameControls uses the same strings to
// name the panes.
constexpr int kFirstTabString = 112;

// Columns of the two lists: key, heading, width in twips (below 0 for the list's default).
struct Column {
  const char* key;
  int heading;
  int widthTwips;
};
constexpr std::array<Column, 6> kCharacterColumns = {{{"Name", 119, -1},
                                                      {"Line1", 120, -1},
                                                      {"Line2", 121, -1},
                                                      {"Part", 122, -1},
                                                      {"Five", 123, -1},
                                                      {"Phrase", 124, -1}}};
// Name keeps the list's default width; Description is 6000 twips and Phrase 5000.
constexpr std::array<Column, 3> kWordColumns = {{{"Name", 125, -1}, {"Description", 126, 6000}, {"Phrase", 127, 5000}}};

template <std::size_t N>
void addColumns(platform::ListView* list, const std::array<Column, N>& columns) {
  // A list the stored form did not make is skipped.
  if (!list) return;
  // Column indices start at 1, so the character list gets columns 1 to 6 and the word list 1 to 3.
  int index = 1;
  for (const Column& c : columns)
    list->ColumnHeaders().Add(index++, QString::fromLatin1(c.key), LoadResString(c.heading), c.widthTwips);
}

// What each label stands for: lblMessages i names the control beside it, for screen readers.
constexpr std::array<const char*, 8> kLabelledControls = {"txtSearchText",    "lvwSearchResult",  "txtSearchLexicon",
                                                          "lvwLexiconResult", "txtEnglishSearch", "bwsEnglishResult",
                                                          "txtSearchCE",      "bwsCEResult"};

// The two panes that fill their page are named after the page's tab: the first and the last.
struct PageName {
  const char* pane;
  int tab;
};
// kTabCount - 1 is 5, so bwsAbout is named with string 117 and bwsIndex with 112.
constexpr std::array<PageName, 2> kPaneNames = {{{"bwsIndex", 0}, {"bwsAbout", kTabCount - 1}}};

void navigate(platform::BrowserPane* pane, const QString& target) {
  if (pane) pane->Navigate(target);
}

}  // namespace

// Delegates to the full build and then completes the window at once, with no wait for a paint in
// between.
frmMain::frmMain() : frmMain(platform::StoredForm::Build::Everything) { completeWindow(); }

// The button and tab strip kinds and the accessibility hooks are registered before the stored form
// is built, because the form makes controls of those kinds (ctlAButton, ctlAeroTab).
frmMain::frmMain(platform::StoredForm::Build build) {
  button::registerButtonKind();
  tabstrip::registerTabStripKind();
  platform::accessibility::install();
  tabstrip::registerTabStripAccessibility();
  stored_ = std::make_unique<platform::StoredForm>(storedMainForm(), build);
  cls32bppDIB icon;
  // If the PNG resource does not load, the window keeps its default icon.
  if (icon.LoadPicture_Resource(kIconResource, QStringLiteral("PNG"))) form().setIcon(icon.handle());
  // The handler returns true only when Form_Unload leaves cancel false. Form_Unload sets it on
  // every path that returns, so the window closes only through EndProgram.
  form().setQueryUnload([this] {
    bool cancel = false;
    Form_Unload(cancel);
    return !cancel;
  });
}

void frmMain::completeWindow() {
  stored_->buildOffScreenControls();
  // The level tag dereferences learningTools_, which is still null until it is made below. The tag
  // must not be asked for before then.
  learnerMemory_ = std::make_unique<history::LearnerMemory>(*stored_, form());
  learnerMemory_->setLevelTag([this](const QString& word) { return learning::levelTag(learningTools_->levels(), word); });
  wireButtons();
  // After the buttons: a box's event filters run newest first, so an open suggestion list takes
  // Enter for its chosen row before the box's Enter presses the search button.
  suggestions_ = std::make_unique<suggest::PageSuggestions>(*stored_);
  setUpSuggestionTyping(*suggestions_, *stored_);
  learningTools_ = std::make_unique<learning::LearningTools>(*stored_);
  // Cards need the learning tools, and CharacterTools needs the cards, so this order of creation
  // is fixed.
  characterCards_ = std::make_unique<CharacterCards>(*learningTools_);
  characterTools_ = std::make_unique<CharacterTools>(*stored_, *characterCards_);
  wireCharacterCards(*stored_, *characterCards_);
  // A card the learning tools ask for goes through openCharacterCard to characterCards_.
  learningTools_->setCharacterCardRequested([this](const QString& character) { openCharacterCard(character); });
}

std::unique_ptr<frmMain> frmMain::ShowHomePageFirst() {
  // Uses new because the constructor taking a Build is private, and make_unique cannot reach it.
  std::unique_ptr<frmMain> window(new frmMain(platform::StoredForm::Build::OnScreenFirst));
  window->loadHomePage();
  // Waits at most 2000 ms for the home page to be painted; after that the rest is built whether or
  // not it has painted.
  platform::showAndAwaitFirstPaint(window->form(), kFirstPaintPatienceMs);
  window->completeWindow();
  // Captions, accessible names and columns are set only after completeWindow has built the
  // off-screen controls they belong to.
  window->loadOtherPages();
  window->startIdleWork();
  return window;
}

// Valid only after completeWindow, since characterCards_ is made there.
void frmMain::openCharacterCard(const QString& character) { characterCards_->openCharacterCard(character); }

// Defined here, where the forward-declared types held by unique_ptr are complete, as their
// deletion requires.
frmMain::~frmMain() = default;

void frmMain::Show() {
  // Both start paths load the same pages. Show loads them in one step; ShowHomePageFirst splits
  // them around the first paint.
  Form_Load();
  // Both calls are handed the form and only schedule their work, which is why they can come before
  // the window is shown.
  startIdleWork();
  form().show();
}

void frmMain::startIdleWork() {
  suggestions_->buildAfterFirstPaint(form());
  learnerMemory_->loadAfterFirstPaint();
}

void frmMain::Form_Load() {
  loadHomePage();
  loadOtherPages();
}

void frmMain::loadHomePage() {
  const platform::StoredForm& c = *stored_;
  form().setCaption(platform::app::title());
  if (auto* tabFrame = find<ctlAeroTab>(c, "tabFrame"))
    for (int i = 0; i < kTabCount; ++i) tabFrame->setTabCaption(i, LoadResString(kFirstTabString + i));
  // The path is the program folder joined with a backslash-separated relative path.
  navigate(find<platform::BrowserPane>(c, "bwsIndex"),
           mdlCommon::CombinePath(platform::app::path(), QStringLiteral("HTML\\Index.htm")));
}

void frmMain::loadOtherPages() {
  const platform::StoredForm& c = *stored_;
  for (int i = 0; i < static_cast<int>(kLabelStrings.size()); ++i)
    if (auto* label = find<platform::Label>(c, "lblMessages", i)) label->setCaption(LoadResString(kLabelStrings[i]));
  nameControls();

  for (const ButtonCaption& b : kButtonCaptions)
    if (auto* button = find<ctlAButton>(c, b.name)) button->setCaption(LoadResString(b.string));

  // Both result panes start at the page named by string 118.
  navigate(find<platform::BrowserPane>(c, "bwsCEResult"), LoadResString(118));
  navigate(find<platform::BrowserPane>(c, "bwsEnglishResult"), LoadResString(118));
  navigate(find<platform::BrowserPane>(c, "bwsAbout"),
           mdlCommon::CombinePath(platform::app::path(), QStringLiteral("HTML\\About.htm")));

  addColumns(find<platform::ListView>(c, "lvwSearchResult"), kCharacterColumns);
  addColumns(find<platform::ListView>(c, "lvwLexiconResult"), kWordColumns);
}

void frmMain::nameControls() {
  const platform::StoredForm& c = *stored_;
  for (int i = 0; i < static_cast<int>(kLabelledControls.size()); ++i) {
    auto* label = find<platform::Label>(c, "lblMessages", i);
    auto* control = find<platform::Control>(c, kLabelledControls[static_cast<std::size_t>(i)]);
    // A label is tied to its control only when both exist.
    if (label && control) label->setLabelFor(*control);
  }
  for (const PageName& p : kPaneNames)
    if (auto* pane = find<platform::BrowserPane>(c, p.pane)) pane->setAccessibleName(LoadResString(kFirstTabString + p.tab));
}

void frmMain::Form_Unload(bool& Cancel) {
  // vbDefaultButton2 makes No the default, so Enter keeps the window open.
  const int answer = platform::MsgBox(LoadResString(147),
                                      platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                      LoadResString(146));
  if (answer == platform::vbYes) {
    // A search that is still running is abandoned: the program ends here.
    platform::DoEvents();
    platform::EndProgram();
  }
  // Reached when the answer is No, and also if EndProgram returns.
  Cancel = true;
  platform::DoEvents();
}

void frmMain::cmdClearResult_Click() {
  // Only the rows are cleared; the column headers stay.
  if (auto* list = find<platform::ListView>(*stored_, "lvwSearchResult")) list->ListItems().Clear();
}

void frmMain::cmdClearLexicon_Click() {
  if (auto* list = find<platform::ListView>(*stored_, "lvwLexiconResult")) list->ListItems().Clear();
}

void frmMain::wireButtons() {
  const platform::StoredForm& c = *stored_;
  // A search disables its button, which hands the focus on; the focus comes back when it ends.
  const auto onClick = [&c](const char* name, std::function<void()> handler) {
    if (auto* button = find<ctlAButton>(c, name))
      button->events.Click = [handler = std::move(handler)] {
        // The guard lives for the whole handler call, so the focus is handed back after the search
        // has run.
        const platform::FocusReturn focusReturn;
        handler();
      };
  };

  auto* txtSearchText = find<platform::TextBox>(c, "txtSearchText");
  auto* lvwSearchResult = find<platform::ListView>(c, "lvwSearchResult");
  auto* cmdSearchText = find<ctlAButton>(c, "cmdSearchText");
  auto* cmdDescribe = find<ctlAButton>(c, "cmdDescribe");
  // Every page's look-up, however it was started, is recorded in the history.
  const auto onSearch = [&c, &onClick, this](int pageIndex, std::function<std::optional<FoundWord>()> search) {
    // pageIndex picks the box and button from kSearchControls, so 0 to 3 must be in range there.
    const SearchControls& page = kSearchControls[std::size_t(pageIndex)];
    auto* box = find<platform::TextBox>(c, page.box);
    onClick(page.button, [this, box, pageIndex, search = std::move(search)] {
      // The text is read before the search runs; a missing box records an empty text.
      const QString text = box ? box->Text() : QString();
      // The search's optional FoundWord goes to the history together with the page and the text.
      learnerMemory_->searched(pageIndex, text, search());
    });
  };

  // The character page is wired only when all four of its controls exist; cmdDescribe is not
  // recorded in the history.
  if (txtSearchText && lvwSearchResult && cmdSearchText && cmdDescribe) {
    const CharacterPage page{*txtSearchText, *lvwSearchResult, *cmdSearchText, *cmdDescribe};
    onSearch(0, [page] { return cmdSearchText_Click(page); });
    onClick("cmdDescribe", [page] { cmdDescribe_Click(page); });
  }

  auto* txtSearchLexicon = find<platform::TextBox>(c, "txtSearchLexicon");
  auto* lvwLexiconResult = find<platform::ListView>(c, "lvwLexiconResult");
  auto* cmdSearchLexicon = find<ctlAButton>(c, "cmdSearchLexicon");
  if (txtSearchLexicon && lvwLexiconResult && cmdSearchLexicon) {
    const WordPage page{*txtSearchLexicon, *lvwLexiconResult, *cmdSearchLexicon};
    onSearch(1, [this, page] {
      auto found = cmdSearchLexicon_Click(page);
      // The learning tools are told the word rows changed before the result is recorded.
      learningTools_->wordRowsChanged();
      return found;
    });
  }

  auto* txtEnglishSearch = find<platform::TextBox>(c, "txtEnglishSearch");
  auto* bwsEnglishResult = find<platform::BrowserPane>(c, "bwsEnglishResult");
  auto* cmdSearchEnglish = find<ctlAButton>(c, "cmdSearchEnglish");
  if (txtEnglishSearch && bwsEnglishResult && cmdSearchEnglish) {
    const EnglishPage page{*txtEnglishSearch, *bwsEnglishResult, *cmdSearchEnglish};
    onSearch(2, [page] { return cmdSearchEnglish_Click(page); });
  }

  auto* txtSearchCE = find<platform::TextBox>(c, "txtSearchCE");
  auto* bwsCEResult = find<platform::BrowserPane>(c, "bwsCEResult");
  if (txtSearchCE && bwsCEResult) {
    // The pane's renderings pass through dressRendering, reached through this, so learningTools_
    // must exist when a search runs.
    const ChineseEnglishPage page{*txtSearchCE, *bwsCEResult, [this](const QString& word, const QString& rendering) {
                                    return learningTools_->dressRendering(word, rendering);
                                  }};
    onSearch(3, [page] { return cmdSearchCE_Click(page); });
  }

  // Clearing a list is not recorded in the history.
  onClick("cmdClearResult", [this] { cmdClearResult_Click(); });
  onClick("cmdClearLexicon", [this] { cmdClearLexicon_Click(); });

  // Enter in a page's text box presses the page's search button.
  for (const SearchControls& page : kSearchControls) {
    auto* box = find<platform::TextBox>(c, page.box);
    auto* button = find<ctlAButton>(c, page.button);
    // The handler holds the button pointer, not the page, so Enter presses the same button that a
    // click on it would.
    if (box && button) box->setEnterHandler([button] { pressSearchButton(*button); });
  }
}

}  // namespace Tavrel
