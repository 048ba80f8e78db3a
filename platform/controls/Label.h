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

  // 0 left, 1 right, 2 centred; the text sits in the middle of the label's height.
  void setAlignment(int alignment);

  // Breaks a caption too long for one line into several.
  void setWordWrap(bool wrap);

  // Makes the label the one that names `control` for assistive technology (a screen reader
  // says the label's text for the control and reads it as labelled by the label).
  void setLabelFor(Control& control);
};

}  // namespace platform
