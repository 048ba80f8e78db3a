// SPDX-License-Identifier: MIT
#include "dictionary/cards/CardEntryPoints.h"

#include "dictionary/FormControls.h"
#include "dictionary/cards/CharacterCards.h"
#include "platform/controls/BrowserPane.h"
#include "platform/controls/ContextMenuEntries.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"

namespace Tavrel {
namespace {

constexpr char16_t kRowCardCaption[] = u"字卡(&K)";

}  // namespace

void wireCharacterCards(const platform::StoredForm& mainForm, CharacterCards& cards) {
  if (auto* list = findControl<platform::ListView>(mainForm, "lvwSearchResult")) {
    list->setActivatedHandler([&cards](platform::ListItem& row) { cards.openCharacterCard(row.Text()); });
    // The row under the pointer is the current one by the time its menu opens; no row, no entry.
    platform::addContextMenuEntries(*list, [list, &cards] {
      const platform::ListItem* row = list->SelectedItem();
      if (!row) return QList<platform::MenuEntry>{};
      const QString character = row->Text();
      return QList<platform::MenuEntry>{{programText(kRowCardCaption), [&cards, character] { cards.openCharacterCard(character); }}};
    });
  }
  auto* box = findControl<platform::TextBox>(mainForm, "txtSearchCE");
  auto* pane = findControl<platform::BrowserPane>(mainForm, "bwsCEResult");
  if (!box || !pane) return;
  // The characters of what the page looked up (its box holds the text of the result shown).
  const auto entries = [box, &cards] {
    QList<platform::MenuEntry> out;
    for (const QString& character : cardCharacters(box->Text()))
      out.append({CharacterCards::menuCaption(character), [&cards, character] { cards.openCharacterCard(character); }});
    return out;
  };
  platform::addContextMenuEntries(*box, entries);
  platform::addContextMenuEntries(*pane, entries);
}

}  // namespace Tavrel
