// SPDX-License-Identifier: MIT
#include "dictionary/learning/frmWordCard.h"

#include "common/mdlCommon.h"
#include "controls/button/ButtonKind.h"
#include "controls/button/ctlAButton.h"
#include "dictionary/FormControls.h"
#include "dictionary/learning/HskLevels.h"
#include "dictionary/learning/Speaker.h"
#include "dictionary/learning/ToneColours.h"
#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"

#include <algorithm>

namespace Tavrel::learning {
namespace {

constexpr char16_t kCaption[] = u"词语卡片 - %1";
constexpr char16_t kCharactersLabel[] = u"词中的字（打开字卡片）(&Z)：";
constexpr double kCharacterPoints = 18;
constexpr int kCharacterCell = 44;
// The explanation fills the card's width; the card grows to show all of it.
constexpr int kMarginTwips = 120;
constexpr int kMinExplanationTwips = 600;

// Reads the card's layout from the resource. If it fails to load, an empty description is used,
// and then every findControl below can return nullptr, which is why each use checks for it.
platform::FormDescription wordCardForm() {
  return platform::loadFormDescription(QStringLiteral(":/Tavrel/learning/frmWordCard.json"))
      .value_or(platform::FormDescription{});
}

}  // namespace

// Keeps only characters of the Han script, each at its first place, so "一个个A" gives "一" and "个";
// an empty word or one with no Han characters gives an empty list and an empty grid.
QStringList cardCharacters(const QString& word) {
  QStringList characters;
  for (QChar c : word)
    if (c.script() == QChar::Script_Han && !characters.contains(QString(c))) characters += QString(c);
  return characters;
}

frmWordCard::frmWordCard(Speaker& speaker) : speaker_(speaker) {}

frmWordCard::~frmWordCard() = default;

// Runs once, from the first Show. The speak callback reads entry_ when it is called, not when it
// is made, so it always speaks the word on the card at that moment.
void frmWordCard::build() {
  button::registerButtonKind();  // the form's button, should no other window have made one yet
  stored_ = std::make_unique<platform::StoredForm>(wordCardForm());
  stored_->form().setClosesOnEscape();
  if (auto* cmdSpeak = findControl<ctlAButton>(*stored_, "cmdSpeak"))
    makeSpeakButton(*cmdSpeak, speaker_, [this]() -> std::optional<SpokenWord> {
      return SpokenWord{mdlCommon::TrimSpaces(entry_.word), entry_.pinyin};
    });
  auto* grid = findControl<platform::CharacterGrid>(*stored_, "grdCharacters");
  auto* lblCharacters = findControl<platform::Label>(*stored_, "lblCharacters");
  if (grid && lblCharacters) {
    lblCharacters->setCaption(programText(kCharactersLabel));
    lblCharacters->setLabelFor(*grid);
    grid->setCellLook(kCharacterPoints, kCharacterCell);
    // The handler looks at characterRequested_ on every choice, so a handler set after the card
    // was built still takes effect.
    grid->setChosenHandler([this](const QString& character) {
      if (characterRequested_) characterRequested_(character);
    });
  }
  if (auto* lblExplanation = findControl<platform::Label>(*stored_, "lblExplanation")) {
    lblExplanation->setWordWrap(true);
    lblExplanation->setSelectable(true);  // a screen reader reads it as its name
  }
}

// entry_ is stored before any control is filled, so the speak button already speaks the new word.
// The explanation's caption must be set before fitExplanation, whose height depends on the text.
// Focus moves to the speak button only after the form is activated.
void frmWordCard::Show(const lexicon::WordEntry& entry, int level, bool toneColours) {
  if (!stored_) build();
  entry_ = entry;
  const QString word = mdlCommon::TrimSpaces(entry.word);
  stored_->form().setCaption(programText(kCaption).arg(word));
  if (auto* lblWord = findControl<platform::Label>(*stored_, "lblWord")) lblWord->setCaption(word);
  if (auto* lblLevel = findControl<platform::Label>(*stored_, "lblLevel")) {
    lblLevel->setCaption(levelMark(level));
    lblLevel->setAlignment(1);
    lblLevel->setAccessibleName(levelName(level));
  }
  if (auto* lblPinyin = findControl<platform::Label>(*stored_, "lblPinyin"))
    lblPinyin->setRichCaption(toneColouredHtml(entry.pinyin, toneColours), entry.pinyin);
  if (auto* grid = findControl<platform::CharacterGrid>(*stored_, "grdCharacters"))
    grid->setGroups({{QString(), cardCharacters(word)}});
  if (auto* lblExplanation = findControl<platform::Label>(*stored_, "lblExplanation"))
    lblExplanation->setCaption(entry.explanation);
  fitExplanation();
  speaker_.prepare();
  stored_->form().activate();
  if (auto* cmdSpeak = findControl<ctlAButton>(*stored_, "cmdSpeak")) cmdSpeak->SetFocus();
}

// The label keeps its stored place and width and grows to its wrapped height, but never below
// kMinExplanationTwips. The form's height ends kMarginTwips below it: with top 2000 and a wrapped
// height of 450, the label gets 600 and the form 2000 + 600 + 120 = 2720. If the label or its
// stored place is missing, nothing is resized.
void frmWordCard::fitExplanation() {
  auto* lblExplanation = findControl<platform::Label>(*stored_, "lblExplanation");
  const platform::ControlDescription* place = storedPlace(*stored_, "lblExplanation");
  if (!lblExplanation || !place) return;
  const int height = std::max(kMinExplanationTwips, lblExplanation->wrappedHeightTwips(place->width));
  lblExplanation->moveTwips(place->left, place->top, place->width, height);
  stored_->form().setFixedSizeTwips(stored_->description().width, place->top + height + kMarginTwips);
}

}  // namespace Tavrel::learning
