// SPDX-License-Identifier: MIT
#include "launcher/ProgressBarIndicator.h"

#include "controls/progressbar/ctlProgressBar.h"

namespace Oskent {

// Each member forwards to the referenced bar, which must outlive this object; nothing is cached,
// so Max is the bar's own value.
int ProgressBarIndicator::Max() const { return bar_.Max(); }
void ProgressBarIndicator::setMax(int max) { bar_.setMax(max); }
void ProgressBarIndicator::setValue(int value) { bar_.setValue(value); }
void ProgressBarIndicator::setText(const QString& text) { bar_.setText(text); }

}  // namespace Oskent
