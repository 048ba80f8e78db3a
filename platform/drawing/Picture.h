// SPDX-License-Identifier: MIT
#pragma once
// Picture objects (a bitmap or an icon, with type, size, handle and painting) and the picture
// loader, which reads BMP of every depth and compression (most uncompressed ones with the drawing
// layer's own pixel-block decoder), and JPEG, GIF (the first image) and icon and cursor files with
// Qt's image readers.
#include "Icon.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The first image of a GIF as colour-table indices, 8 bits a pixel, rows padded to 4 bytes,
// bottom row first; with the colour table in use (red, green, blue per entry).
struct IndexedPixels {
  int bitsPerPixel = 8;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rows;
  std::vector<std::uint8_t> colorTable;
};

class Picture {
 public:
  static HPICTURE fromBitmap(HBITMAP bitmap);
  static HPICTURE fromIcon(HICON icon);

  int Type() const { return type_; }
  // Size in HIMETRIC (hundredths of a millimetre) at 96 dots per inch.
  int Width() const;
  int Height() const;
  int pixelWidth() const;
  int pixelHeight() const;
  const HBITMAP& bitmapHandle() const { return bitmap_; }
  const HICON& iconHandle() const { return icon_; }
  // For a GIF: its indexed pixels; null otherwise.
  const IndexedPixels* indexed() const { return indexed_.width > 0 ? &indexed_ : nullptr; }
  void setIndexed(IndexedPixels pixels) { indexed_ = std::move(pixels); }

  // Draws the whole picture upright, stretched to cx × cy at (x, y): a bitmap is copied pixel for
  // pixel (alpha bytes included), an icon drawn through its mask.
  bool Render(HDC dc, int x, int y, int cx, int cy) const;

 private:
  int type_ = PICTYPE_NONE;
  HBITMAP bitmap_;
  HICON icon_;
  IndexedPixels indexed_;
};

// Pixels to HIMETRIC, rounded.
int pixelsToHimetric(int pixels);

// The picture in `bytes`, or nullptr when no reader takes it, when it declares more than
// `maxPixels` pixels (checked before its memory is allocated; never more than the bitmap cap), or
// when its pixel data is shorter than its header declares. Pixels a reader does not reach are 0.
// Qt's own allocation cap is set from `maxPixels`, so that Qt refuses no image within it.
// Bitmaps without alpha of their own have alpha bytes 0; with alpha, straight alpha.
HPICTURE PictureFromBytes(std::span<const std::uint8_t> bytes, std::int64_t maxPixels = kMaxBitmapPixels);

// The program's own embedded resources: custom data by type name, and pictures by kind (0 bitmap,
// 1 icon, 2 cursor). Empty or nullptr when there is none.
QByteArray LoadResData(int id, const QString& type);
HPICTURE LoadResPicture(int id, int kind);

}  // namespace platform
