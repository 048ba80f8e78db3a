// SPDX-License-Identifier: MIT
#pragma once
// A picture object as a Qt image (icons through their masks), for cursors and for storing.
#include "platform/drawing/Picture.h"

#include <QImage>

namespace platform {

// A null image for a picture without pixels (none, or a monochrome icon).
QImage pictureImage(const HPICTURE& picture);

}  // namespace platform
