// SPDX-License-Identifier: MIT
#include "PictureBytes.h"

#include "platform/usercontrol/PictureImage.h"

#include <QBuffer>
#include <QImageWriter>

namespace platform {

QByteArray pictureToBytes(const HPICTURE& picture) {
  // Empty when the picture has no image or the writer fails. Icons are written as ICO and every
  // other type as BMP.
  const QImage image = pictureImage(picture);
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, picture->Type() == PICTYPE_ICON ? "ico" : "bmp");
  return writer.write(image) ? bytes : QByteArray();
}

HPICTURE pictureFromBytes(const QByteArray& bytes) {
  // Hands the array's bytes on as a pointer and length pair.
  return PictureFromBytes({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

}  // namespace platform
