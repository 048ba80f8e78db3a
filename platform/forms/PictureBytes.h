// SPDX-License-Identifier: MIT
#pragma once
// Picture objects as file bytes, for the form files: bitmaps as BMP, icons as ICO.
#include "platform/drawing/Picture.h"

#include <QByteArray>

namespace platform {

// Empty when the picture cannot be written.
QByteArray pictureToBytes(const HPICTURE& picture);
// nullptr when the bytes are not a picture.
HPICTURE pictureFromBytes(const QByteArray& bytes);

}  // namespace platform
