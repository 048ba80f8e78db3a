// SPDX-License-Identifier: MIT
#include "dictionary/learning/LearningTools.h"

#include "common/mdlCommon.h"
#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "dictionary/learning/HskLevels.h"
#include "dictionary/learning/ToneColours.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ContextMenuEntries.h"
#include "platform/controls/ListView.h"

namespace Tavrel::learning {
namespace {

// The letter after & is the entry's access key.
constexpr char16_t kWordCardEntry[] = u"词语卡片(&K)";
constexpr char16_t kToneColoursEntry[] = u"拼音按声调着色(&O)";
// The level mark of the Chinese-to-English page, small and framed before the senses.
constexpr char16_t kLevelMarkHtml[] =
    u"<span style=\"font-size:8pt; color:#5a5a5a; border:1px solid #5a5a5a\" title=\"%2\">&nbsp;%1&nbsp;</span>\r\n";

// Sub-items of a word row: its explanation and its pinyin.
constexpr int kExplanationColumn = 1;
// Indexes into ListSubItems. The pinyin column feeds both speech and the card; the explanation
// column feeds only the card.
constexpr int kPinyinColumn = 2;

}  // namespace

// main_ and settings_ are set before wiring because the handlers capture `this` and read the
// settings. Controls are looked up by name only here, so a control missing at construction time is
// never wired.
LearningTools::LearningTools(const platform::StoredForm& mainForm, QString settingsFolder)
    : main_(mainForm), settings_(std::move(settingsFolder)) {
  wireWordPage();
  wireChineseEnglishPage();
}

LearningTools::~LearningTools() = default;

void LearningTools::wireWordPage() {
  // A page without this button is simply not given one.
  if (auto* button = findControl<ctlAButton>(main_, "cmdSpeakWord"))
    makeSpeakButton(*button, speaker_, [this] { return currentWordRow(); });
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  if (!list) return;
  // An activated row is selected first because openWordCard reads the list's SelectedItem.
  list->setActivatedHandler([this](platform::ListItem& row) {
    row.Select();
    openWordCard();
  });
  // The tone entry flips the stored setting; its third callable returns the current setting.
  platform::addContextMenuEntries(
      *list, {{programText(kWordCardEntry), [this] { openWordCard(); }},
              {speakCaption(),
               [this] {
                 // The row is read at click time, so the entry speaks whichever row is selected
                 // then.
                 if (const auto word = currentWordRow()) speakOrExplain(speaker_, *word);
               }},
              {programText(kToneColoursEntry), [this] { setToneColours(!toneColours()); }, [this] { return toneColours(); }}});
}

void LearningTools::wireChineseEnglishPage() {
  if (auto* button = findControl<ctlAButton>(main_, "cmdSpeakCE"))
    makeSpeakButton(*button, speaker_, [this] { return chineseEnglishWord(); });
  // The page's speak entry uses the word that dressRendering kept, not any selection.
  if (auto* pane = findControl<platform::BrowserPane>(main_, "bwsCEResult"))
    platform::addContextMenuEntries(
        *pane, {{speakCaption(),
                 [this] {
                   if (const auto word = chineseEnglishWord()) speakOrExplain(speaker_, *word);
                 }},
                {programText(kToneColoursEntry), [this] { setToneColours(!toneColours()); },
                 [this] { return toneColours(); }}});
}

const HskLevels& LearningTools::levels() {
  // Loaded at first use and kept for the object's life. When the level file is missing, the
  // HskLevels that knows no level is kept too, so the file is not looked for again.
  if (!levels_) levels_ = std::make_unique<HskLevels>(HskLevels::defaultPath());
  return *levels_;
}

std::optional<SpokenWord> LearningTools::currentWordRow() const {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  const platform::ListItem* row = list ? list->SelectedItem() : nullptr;
  if (!row) return std::nullopt;
  // The word is trimmed of spaces; the reading comes from the pinyin column as written.
  return SpokenWord{mdlCommon::TrimSpaces(row->Text()), row->ListSubItems().Item(kPinyinColumn)};
}

// Empty until dressRendering has run once.
std::optional<SpokenWord> LearningTools::chineseEnglishWord() const { return shownChineseEnglish_; }

QString LearningTools::dressRendering(const QString& word, const QString& rendering) {
  const QStringList readings = renderingReadings(rendering);
  // Only the first bracketed reading is kept. readings.value(0) gives an empty reading when the
  // rendering has none.
  shownChineseEnglish_ = SpokenWord{word, readings.value(0)};
  speaker_.prepare();
  const int level = levels().levelOf(word);
  // %1 is the visible mark and %2 becomes its tooltip with the spoken name; level 0 gives no mark
  // at all.
  const QString mark = level ? programText(kLevelMarkHtml).arg(levelMark(level), levelName(level)) : QString();
  // The setting is read on each call, so a change takes effect at the next look-up.
  return mark + (toneColours() ? colourRenderingReadings(rendering) : rendering);
}

void LearningTools::wordRowsChanged() {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  if (!list) return;
  // ListItems is 1-based, running from 1 to Count.
  for (int i = 1; i <= list->ListItems().Count(); ++i) {
    platform::ListItem* row = list->ListItems().Item(i);
    // A row that already has a mark is skipped, so repeated calls look up only rows without one.
    if (!row->Mark().isEmpty()) continue;
    const int level = levels().levelOf(mdlCommon::TrimSpaces(row->Text()));
    if (level) row->setMark(levelMark(level), levelName(level));
  }
  // The newest row is current, ready for the speak button, Enter and the card.
  if (list->ListItems().Count() > 0) {
    // Item(Count) is the last row, the newest one.
    list->ListItems().Item(list->ListItems().Count())->Select();
    speaker_.prepare();
  }
}

void LearningTools::openWordCard() {
  auto* list = findControl<platform::ListView>(main_, "lvwLexiconResult");
  const platform::ListItem* row = list ? list->SelectedItem() : nullptr;
  if (!row) return;
  // The card gets the untrimmed word; only the level look-up trims it.
  const lexicon::WordEntry entry{row->Text(), row->ListSubItems().Item(kExplanationColumn),
                                 row->ListSubItems().Item(kPinyinColumn)};
  // The card is made once and reused; a handler set before this point is handed to it when it is
  // created.
  if (!wordCard_) {
    wordCard_ = std::make_unique<frmWordCard>(speaker_);
    wordCard_->setCharacterCardRequested(characterRequested_);
  }
  wordCard_->Show(entry, levels().levelOf(mdlCommon::TrimSpaces(entry.word)), toneColours());
}

void LearningTools::setCharacterCardRequested(frmWordCard::CharacterRequested handler) {
  characterRequested_ = std::move(handler);
  // The handler is stored so that a card made later still receives it.
  if (wordCard_) wordCard_->setCharacterCardRequested(characterRequested_);
}

void LearningTools::setToneColours(bool on) {
  settings_.setToneColours(on);
  // An open card shows the change at once; the Chinese-to-English page at its next look-up.
  if (wordCard_ && wordCard_->controls() && wordCard_->controls()->form().isVisible())
    wordCard_->Show(wordCard_->entry(), levels().levelOf(mdlCommon::TrimSpaces(wordCard_->entry().word)), on);
}

}  // namespace Tavrel::learning
