// SPDX-License-Identifier: MIT
#pragma once
// The button's window shape and its caption's access key.
#include "platform/drawing/Region.h"

#include <QChar>
#include <QString>

namespace button {

// The window region of a style at W × H pixels: corner pixels cut per style, an ellipse for 13.
platform::HRGN BuildWindowRegion(int buttonType, int width, int height);

// The access key of a caption, in lower case: the character after the first "&" that does not
// stand for a literal "&&"; only the first two ampersands count. Null for none.
QChar AccessKeyOf(const QString& caption);

}  // namespace button
