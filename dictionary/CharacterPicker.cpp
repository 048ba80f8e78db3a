// SPDX-License-Identifier: MIT
#include "dictionary/CharacterPicker.h"

#include "dictionary/FormControls.h"
#include "platform/controls/CharacterGrid.h"

namespace Tavrel {
namespace {

constexpr char16_t kCardEntry[] = u"字卡(&K)";

}  // namespace

CharacterPicker::CharacterPicker(const char* formResource, const char16_t* caption, QString characterFile,
                                 Chosen chosen, Chosen openCard)
    : ToolWindow(formResource, caption),
      characterFile_(std::move(characterFile)),
      chosen_(std::move(chosen)),
      openCard_(std::move(openCard)) {}

void CharacterPicker::offerCharacters(platform::CharacterGrid& grid, std::function<void()> beforeHandingOn) {
  // The cell menu has a single entry; openCard_ is handed to the grid as that entry's action.
  grid.setCellMenu({{programText(kCardEntry), openCard_}});
  // beforeHandingOn runs before chosen_, so whatever it changes in this window is done by the time
  // the owner's look-up starts. The handler keeps `this`, so the grid must not call it after the
  // picker is gone.
  grid.setChosenHandler([this, beforeHandingOn = std::move(beforeHandingOn)](const QString& character) {
    if (beforeHandingOn) beforeHandingOn();
    // With no chosen_ set, a choice is dropped without any message.
    if (chosen_) chosen_(character);
  });
}

}  // namespace Tavrel
