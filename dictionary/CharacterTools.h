// SPDX-License-Identifier: MIT
#pragma once
// The learner's two ways to a character they cannot type, reached from the character page: the
// handwriting pad and the radical index. Each has a drawn button in the free space of the page's
// bottom row and an entry in the character box's context menu; its window is made on first use.
// A character chosen in either goes into the character box, and the page's look-up runs.
#include "platform/forms/StoredForm.h"

#include <memory>

namespace Tavrel {

class CharacterCards;
class frmHandwriting;
class frmRadicals;

class CharacterTools {
 public:
  // A character's card opens from either window through `cards`.
  CharacterTools(const platform::StoredForm& mainForm, CharacterCards& cards);
  ~CharacterTools();
  CharacterTools(const CharacterTools&) = delete;
  CharacterTools& operator=(const CharacterTools&) = delete;

  void showHandwriting();
  void showRadicals();
  // The windows once they have been opened; nullptr before.
  frmHandwriting* handwriting() const { return handwriting_.get(); }
  frmRadicals* radicals() const { return radicals_.get(); }

  // Puts `character` into the character box and runs the look-up, on the character page.
  void lookUp(const QString& character);

 private:
  const platform::StoredForm& main_;
  CharacterCards& cards_;
  std::unique_ptr<frmHandwriting> handwriting_;
  std::unique_ptr<frmRadicals> radicals_;
};

}  // namespace Tavrel
