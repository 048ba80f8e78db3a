// SPDX-License-Identifier: MIT
#include "PictureImage.h"

namespace platform {
namespace {

// Alpha bytes of 0 mean "no alpha of its own": those pixels become opaque.
QImage imageOf(const Bitmap& bitmap, const Bitmap* mask) {
  // The image is built at the bitmap's pixel size, and the loops below write every pixel of it.
  QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height(); ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < bitmap.width(); ++x) {
      const std::uint32_t pixel = bitmap.pixel(x, y);
      // A mask pixel whose colour bits are all set hides the image pixel. Where the mask does not
      // cover the point, the pixel stays shown.
      const bool hidden = mask && mask->contains(x, y) && (mask->pixel(x, y) & 0x00FFFFFFu) == 0x00FFFFFFu;
      // Hidden pixels become fully transparent. For example, 0x00123456, with zero alpha, becomes
      // 0xFF123456.
      out[x] = hidden ? 0u : (pixel >> 24) ? pixel : (pixel | 0xFF000000u);
    }
  }
  return image;
}

}  // namespace

QImage pictureImage(const HPICTURE& picture) {
  if (!picture) return {};
  // A plain bitmap takes precedence over an icon and uses no mask. An icon without a colour bitmap
  // gives a null image.
  if (picture->bitmapHandle()) return imageOf(*picture->bitmapHandle(), nullptr);
  const HICON& icon = picture->iconHandle();
  if (icon && icon->info().hbmColor) return imageOf(*icon->info().hbmColor, icon->info().hbmMask.get());
  return {};
}

}  // namespace platform
