// SPDX-License-Identifier: MIT
#pragma once
// The radical index window (部首检字): the character file's radicals by stroke count on the
// left; choosing one lists its characters on the right by the strokes beyond the radical, and
// choosing a character hands it to the window's owner. The index is built from the character
// file when the window first opens.
#include "dictionary/CharacterPicker.h"
#include "dictionary/radicals/RadicalIndex.h"

#include <QString>

#include <functional>
#include <memory>

namespace Tavrel {

class frmRadicals : public CharacterPicker {
 public:
  // `openCard` opens a character's card, from its context menu.
  frmRadicals(QString characterFile, Chosen chosen, Chosen openCard);
  ~frmRadicals() override;

  const radicals::RadicalIndex& index() const { return index_; }
  // Lists the characters of `radical` as a click on it does.
  void chooseRadical(const QString& radical);

 private:
  void prepare() override;
  void setUp(platform::StoredForm& form) override;
  void focusFirst(platform::StoredForm& form) override;

  radicals::RadicalIndex index_;
};

}  // namespace Tavrel
