// SPDX-License-Identifier: MIT
#include "dictionary/CharacterTools.h"

#include "dictionary/FormControls.h"
#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/Lexicon.h"
#include "dictionary/SearchPages.h"
#include "dictionary/cards/CharacterCards.h"
#include "dictionary/handwriting/frmHandwriting.h"
#include "dictionary/radicals/frmRadicals.h"
#include "platform/controls/ContextMenuEntries.h"
#include "platform/controls/TextBox.h"

namespace Tavrel {
namespace {

constexpr char16_t kHandwritingCaption[] = u"手写输入(&H)";
constexpr char16_t kRadicalsCaption[] = u"部首检字(&B)";
// The character page's index in tabFrame, where the home page is 0; lookUp switches to it only
// when another tab is active.
constexpr int kCharacterTab = 1;

QString characterFile() { return lexicon::dataFile(QStringLiteral("Data\\Base1.lxd")); }

}  // namespace

CharacterTools::CharacterTools(const platform::StoredForm& mainForm, CharacterCards& cards)
    : main_(mainForm), cards_(cards) {
  // One helper serves both buttons through a member-function pointer. A form without the named
  // button is skipped, and that window can then be reached only from the context menu.
  const auto wire = [this](const char* name, const char16_t* caption, void (CharacterTools::*show)()) {
    if (auto* button = findControl<ctlAButton>(main_, name)) {
      button->setCaption(programText(caption));
      button->events.Click = [this, show] { (this->*show)(); };
    }
  };
  wire("cmdHandwriting", kHandwritingCaption, &CharacterTools::showHandwriting);
  wire("cmdRadicals", kRadicalsCaption, &CharacterTools::showRadicals);
  // The menu entries open the same windows as the buttons. Without the box, the buttons are the
  // only way in.
  if (auto* box = findControl<platform::TextBox>(main_, "txtSearchText"))
    platform::addContextMenuEntries(*box, {{programText(kHandwritingCaption), [this] { showHandwriting(); }},
                                           {programText(kRadicalsCaption), [this] { showRadicals(); }}});
}

// Defaulted here, where frmHandwriting and frmRadicals are complete types, because the unique_ptr
// members need their full types to delete them.
CharacterTools::~CharacterTools() = default;

void CharacterTools::showHandwriting() {
  // The window is made once and kept, so later calls only show it again with its state as left.
  // Its callbacks keep `this`, which holds because this object owns the window.
  if (!handwriting_)
    handwriting_ = std::make_unique<frmHandwriting>(
        characterFile(), [this](const QString& c) { lookUp(c); }, [this](const QString& c) { cards_.openCharacterCard(c); });
  handwriting_->Show();
}

void CharacterTools::showRadicals() {
  if (!radicals_)
    radicals_ = std::make_unique<frmRadicals>(
        characterFile(), [this](const QString& c) { lookUp(c); }, [this](const QString& c) { cards_.openCharacterCard(c); });
  radicals_->Show();
}

void CharacterTools::lookUp(const QString& character) {
  auto* box = findControl<platform::TextBox>(main_, "txtSearchText");
  auto* button = findControl<ctlAButton>(main_, "cmdSearchText");
  // Without either control nothing changes, not even the active tab.
  if (!box || !button) return;
  if (auto* tabFrame = findControl<ctlAeroTab>(main_, "tabFrame"); tabFrame && tabFrame->ActiveTab() != kCharacterTab)
    tabFrame->setActiveTab(kCharacterTab);
  box->setText(character);
  // Pressing the button puts the character through the same checks and messages as a click.
  pressSearchButton(*button);
}

}  // namespace Tavrel
