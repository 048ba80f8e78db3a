// SPDX-License-Identifier: MIT
#pragma once
// Icons and cursors: a colour bitmap and an AND mask (white where the screen shows through), or,
// for monochrome icons, a mask twice as high whose lower half is the XOR image.
#include "DeviceContext.h"

namespace platform {

struct ICONINFO {
  bool fIcon = true;  // false for a cursor
  int xHotspot = 0;
  int yHotspot = 0;
  HBITMAP hbmMask;
  HBITMAP hbmColor;  // null for a monochrome icon
};

class Icon {
 public:
  explicit Icon(ICONINFO info);
  const ICONINFO& info() const { return info_; }
  int width() const;
  int height() const;
  // True when the colour bitmap carries alpha of its own (any alpha byte not 0).
  bool hasAlpha() const { return hasAlpha_; }

 private:
  ICONINFO info_;
  bool hasAlpha_ = false;
};

// nullptr without a mask, or when the sizes do not match.
HICON CreateIconIndirect(const ICONINFO& info);
bool GetIconInfo(const HICON& icon, ICONINFO& out);

// Draws the icon stretched to cx × cy (0: its own size) at (x, y): with alpha of its own, straight
// alpha blending; otherwise the mask is ANDed onto the destination and the image XORed on top.
bool DrawIconEx(HDC dc, int x, int y, const HICON& icon, int cx, int cy, unsigned flags = DI_NORMAL);

}  // namespace platform
