// SPDX-License-Identifier: MIT
#pragma once
// What every look-up shares: its message boxes (a string of the table, a title of the table, an
// icon and only an OK button), its first checks and its button's searching state.
#include "platform/MessageBox.h"
#include "platform/controls/CaptionedButton.h"

namespace Tavrel {

// The two kinds of message the look-ups show: a warning (warning title and icon) and a notice
// (information title and icon).
void showWarning(int textId);
void showInformation(int textId);

// String numbers of the titles.
inline constexpr int kTitleError = 128;
inline constexpr int kTitleWarning = 129;
inline constexpr int kTitleInformation = 139;

// The look-ups' shared texts.
inline constexpr int kDataFilesDamaged = 130;  // "词库被损坏!"
inline constexpr int kSearching = 132;         // "搜索中..."

// Whether every character of `text` has a place in the code page the lexicons are written in.
bool inCodePage(const QString& text);

// Shows the message that the data files are damaged, with its error title and icon.
void showDataFilesDamaged();

// The checks every look-up makes first, in this order: the data files are all there (else the
// damaged-files error), and the input is usable (else the warning `noInputTextId`). Returns
// whether the look-up may go on.
bool readyToLookUp(bool inputUsable, int noInputTextId);

// A look-up's button while its search runs: it reads "搜索中..." and is disabled from the
// construction on, and gets the caption `idleCaptionId` back and is enabled again at the end of
// the scope, whichever way the search ends.
class SearchingButton {
 public:
  SearchingButton(platform::CaptionedButton& button, int idleCaptionId);
  ~SearchingButton();
  SearchingButton(const SearchingButton&) = delete;
  SearchingButton& operator=(const SearchingButton&) = delete;

 private:
  platform::CaptionedButton& button_;
  int idleCaptionId_;
};

}  // namespace Tavrel
