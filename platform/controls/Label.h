#pragma once
// A label: one line of text on a transparent background.
#include "platform/controls/Control.h"

namespace platform {

class Label : public Control {
 public:
  explicit Label(QWidget* parent = nullptr);

  QString Caption() const;
  void setCaption(const QString& caption);
};

}  // namespace platform
