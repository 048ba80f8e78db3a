// SPDX-License-Identifier: MIT
#pragma once
// What a window's handlers need of a push button: its caption and whether it can be pressed.
// The drawn button control implements this; tests use PlainButton.
#include <QString>

namespace platform {

class CaptionedButton {
 public:
  virtual ~CaptionedButton() = default;
  virtual QString Caption() const = 0;
  virtual void setCaption(const QString& caption) = 0;
  virtual bool Enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
};

// A button with no face: it only keeps its caption and state.
class PlainButton : public CaptionedButton {
 public:
  explicit PlainButton(QString caption = {}) : caption_(std::move(caption)) {}
  QString Caption() const override { return caption_; }
  void setCaption(const QString& caption) override { caption_ = caption; }
  bool Enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  QString caption_;
  bool enabled_ = true;
};

}  // namespace platform
