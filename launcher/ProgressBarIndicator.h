// SPDX-License-Identifier: MIT
#pragma once
// The set-up run's view of the launcher window's progress bar.
#include "launcher/ProgressIndicator.h"

class ctlProgressBar;

namespace Oskent {

class ProgressBarIndicator : public ProgressIndicator {
 public:
  explicit ProgressBarIndicator(ctlProgressBar& bar) : bar_(bar) {}

  int Max() const override;
  void setMax(int max) override;
  void setValue(int value) override;
  void setText(const QString& text) override;

 private:
  ctlProgressBar& bar_;
};

}  // namespace Oskent
