// SPDX-License-Identifier: MIT
#pragma once
// A label: one line of text on a transparent background.
#include "platform/controls/Control.h"

namespace platform {

class Label : public Control {
 public:
  explicit Label(QWidget* parent = nullptr);

  QString Caption() const;
  void setCaption(const QString& caption);

  // 0 left, 1 right, 2 centred; the text sits in the middle of the label's height (see setTopAligned).
  void setAlignment(int alignment);

  // Breaks a caption too long for one line into several.
  void setWordWrap(bool wrap);
  // The text starts at the label's top instead of the middle of its height: for a label whose
  // number of lines varies, so that its first line stays under what stands above it.
  void setTopAligned(bool top);

  // Makes the label the one that names `control` for assistive technology (a screen reader
  // says the label's text for the control and reads it as labelled by the label).
  void setLabelFor(Control& control);
  // Shows `html` (a few inline tags, such as coloured spans); a screen reader hears `plain`.
  void setRichCaption(const QString& html, const QString& plain);
  // The text can be selected and copied with the mouse or the keyboard, and the label takes the
  // focus on its turn in the Tab order, so that a screen reader reads it.
  void setSelectable(bool selectable);
  // The height in twips the wrapped caption needs at `widthTwips`.
  int wrappedHeightTwips(int widthTwips) const;
};

}  // namespace platform
