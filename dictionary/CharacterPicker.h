// SPDX-License-Identifier: MIT
#pragma once
// A tool window in which the learner finds a character of the character file (the handwriting
// pad, the radical index): choosing one hands it to the window's owner, which looks it up, and
// a character's context menu opens its card.
#include "dictionary/ToolWindow.h"

#include <QString>

#include <functional>

namespace platform {
class CharacterGrid;
}

namespace Tavrel {

class CharacterPicker : public ToolWindow {
 public:
  using Chosen = std::function<void(const QString& character)>;

 protected:
  // `characterFile` gives the characters that can be found; `chosen` takes the one chosen and
  // `openCard` opens a character's card.
  CharacterPicker(const char* formResource, const char16_t* caption, QString characterFile, Chosen chosen,
                  Chosen openCard);

  const QString& characterFile() const { return characterFile_; }
  // Makes `grid` offer its characters: a choice runs `beforeHandingOn` (when set) and hands the
  // character on; the menu of a cell opens its card.
  void offerCharacters(platform::CharacterGrid& grid, std::function<void()> beforeHandingOn = {});

 private:
  QString characterFile_;
  Chosen chosen_;
  Chosen openCard_;
};

}  // namespace Tavrel
