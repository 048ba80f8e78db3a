#pragma once
// A one-line text box that holds at most MaxLength characters (UTF-16 units), whether typed,
// pasted or set. A character made of a surrogate pair is never split by the limit.
#include "platform/controls/Control.h"

#include <functional>

namespace platform {

class TextBox : public Control {
 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const;
  // Text beyond the limit is cut off.
  void setText(const QString& text);

  // 0 means no limit of our own.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int characters);

  // Called when Enter (or the keypad's Enter) is pressed without modifiers in the box; the key
  // then goes no further. Without a handler the key goes on to the window as before.
  void setEnterHandler(std::function<void()> handler);

 private:
  void dropSplitPairs();

  int maxLength_ = 0;
};

// The longest beginning of `text` that holds at most `limit` units without splitting a
// surrogate pair; the whole text when `limit` is 0.
QString cutToLength(const QString& text, int limit);

}  // namespace platform
