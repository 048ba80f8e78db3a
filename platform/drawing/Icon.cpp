// SPDX-License-Identifier: MIT
#include "Icon.h"

#include "Blit.h"

#include <algorithm>

namespace platform {

Icon::Icon(ICONINFO info) : info_(std::move(info)) {
  // Without a colour bitmap there is nothing to scan; the first pixel with a non-zero top byte
  // ends the scan.
  if (!info_.hbmColor) return;
  const Bitmap& colour = *info_.hbmColor;
  for (int y = 0; y < colour.height() && !hasAlpha_; ++y)
    for (int x = 0; x < colour.width(); ++x)
      if (colour.pixel(x, y) >> 24) {
        hasAlpha_ = true;
        break;
      }
}

int Icon::width() const { return info_.hbmMask->width(); }
// A monochrome icon's mask bitmap holds the AND mask over the image, each half its height.
int Icon::height() const { return info_.hbmColor ? info_.hbmColor->height() : info_.hbmMask->height() / 2; }

HICON CreateIconIndirect(const ICONINFO& info) {
  // A mask is required, a colour bitmap must match it in size, and a monochrome mask needs at
  // least 2 rows to split.
  if (!info.hbmMask) return nullptr;
  if (info.hbmColor && (info.hbmColor->width() != info.hbmMask->width() ||
                        info.hbmColor->height() != info.hbmMask->height()))
    return nullptr;
  if (!info.hbmColor && info.hbmMask->height() < 2) return nullptr;
  return std::make_shared<Icon>(info);
}

bool GetIconInfo(const HICON& icon, ICONINFO& out) {
  if (!icon) return false;
  out = icon->info();
  return true;
}

bool DrawIconEx(HDC dc, int x, int y, const HICON& icon, int cx, int cy, unsigned flags) {
  if (!dc || !icon) return false;
  const int w = icon->width();
  const int h = icon->height();
  // A zero or negative size means the icon's own.
  if (cx <= 0) cx = w;
  if (cy <= 0) cy = h;
  Bitmap& dst = dc->target();
  // The icon is stretched over the device pixels of its logical box.
  const int scale = dst.scale();
  // Position and size become device pixels through the target's scale.
  x *= scale;
  y *= scale;
  cx *= scale;
  cy *= scale;
  const Bitmap& mask = *icon->info().hbmMask;
  const Bitmap* colour = icon->info().hbmColor.get();
  for (int j = 0; j < cy; ++j) {
    const int dy = y + j;
    if (dy < 0 || dy >= dst.height()) continue;
    // Each destination pixel samples the source at its centre: h 16, cy 32 gives rows 0, 0, 1 for
    // j = 0, 1, 2.
    const int sy = int((std::int64_t(2 * j + 1) * h) / (2 * std::int64_t(cy)));
    for (int i = 0; i < cx; ++i) {
      const int dx = x + i;
      if (dx < 0 || dx >= dst.width()) continue;
      const int sx = int((std::int64_t(2 * i + 1) * w) / (2 * std::int64_t(cx)));
      std::uint32_t d = dst.pixel(dx, dy);
      const std::uint32_t image = colour ? colour->pixel(sx, sy) : mask.pixel(sx, sy + h);
      // An icon with alpha is blended when DI_IMAGE is set and its mask is not used; otherwise the
      // mask is ANDed and the image XORed.
      if (icon->hasAlpha() && (flags & DI_IMAGE)) {
        const std::uint32_t a = image >> 24;
        std::uint32_t out = 0;
        for (int c = 0; c < 24; c += 8)
          out |= ((((image >> c) & 0xFF) * a + ((d >> c) & 0xFF) * (255 - a) + 127) / 255) << c;
        d = out;
      } else {
        // The mask's top byte is forced to 0xFF so the AND keeps the destination's fourth byte.
        if (flags & DI_MASK) d &= (mask.pixel(sx, sy) & 0x00FFFFFFu) | 0xFF000000u;
        if (flags & DI_IMAGE) d ^= image & 0x00FFFFFFu;
      }
      dst.setPixel(dx, dy, d);
    }
  }
  return true;
}

}  // namespace platform
