// SPDX-License-Identifier: MIT
#pragma once
// The radical index window (部首检字): the character file's radicals by stroke count on the
// left; choosing one lists its characters on the right by the strokes beyond the radical, and
// choosing a character hands it to the window's owner. The index is built from the character
// file when the window first opens.
#include "dictionary/radicals/RadicalIndex.h"
#include "platform/forms/StoredForm.h"

#include <QString>

#include <functional>
#include <memory>

namespace Tavrel {

class frmRadicals {
 public:
  using Chosen = std::function<void(const QString& character)>;

  frmRadicals(QString characterFile, Chosen chosen);
  ~frmRadicals();
  frmRadicals(const frmRadicals&) = delete;
  frmRadicals& operator=(const frmRadicals&) = delete;

  // Builds the window and the index the first time, then shows it in front.
  void Show();

  // The window's controls by name; nullptr before the first Show.
  platform::StoredForm* controls() const { return stored_.get(); }
  const radicals::RadicalIndex& index() const { return index_; }
  // Lists the characters of `radical` as a click on it does.
  void chooseRadical(const QString& radical);

 private:
  void build();

  QString characterFile_;
  Chosen chosen_;
  radicals::RadicalIndex index_;
  std::unique_ptr<platform::StoredForm> stored_;
};

}  // namespace Tavrel
