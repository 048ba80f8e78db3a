// SPDX-License-Identifier: MIT
#pragma once
// A one-line text box that holds at most MaxLength characters, whether typed, pasted or set; a
// character made of a surrogate pair counts as one, so that a one-character box takes 😀 as
// well as 中. Line breaks and tabs that come with pasted or dropped text are left out: the box
// holds one line.
#include "platform/controls/Control.h"

#include <functional>

namespace platform {

class TextBox : public Control {
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const;
  // Text beyond the limit is cut off.
  void setText(const QString& text);
  // How many characters `text` holds for the limit (a surrogate pair is one).
  static int characterCount(const QString& text);
  // `text` without its line breaks and tabs, as the box takes pasted text.
  static QString oneLine(const QString& text);

  // 0 means no limit of our own.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int characters);

  // Called when Enter (or the keypad's Enter) is pressed without modifiers in the box; the key
  // then goes no further. Without a handler the key goes on to the window as before.
  void setEnterHandler(std::function<void()> handler);

 private:
  // Keeps what a user's edit brought in to one line and within the limit.
  void fitUserEdit();

  int maxLength_ = 0;
  QString previous_, current_;  // the box's text before and after its last change
};

// The longest beginning of `text` that holds at most `limit` characters (a surrogate pair
// counting as one); the whole text when `limit` is 0.
QString cutToLength(const QString& text, int limit);

}  // namespace platform
