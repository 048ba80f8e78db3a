// SPDX-License-Identifier: MIT
#pragma once
// What the set-up run needs of the launcher window's progress bar. The window hands RunSetup its
// bar through this interface, so the run does not depend on how the bar is drawn.
#include <QString>

namespace Oskent {

class ProgressIndicator {
 public:
  virtual ~ProgressIndicator() = default;

  // The bar's own Max, as its setter left it.
  virtual int Max() const = 0;
  virtual void setMax(int max) = 0;
  virtual void setValue(int value) = 0;
  virtual void setText(const QString& text) = 0;
};

}  // namespace Oskent
