// SPDX-License-Identifier: MIT
// The button's image: filled from image bytes, drawn with an opacity that follows the state, and
// the pressed picture drawn through the mask colour.
#include "ctlAButton.h"

#include "platform/drawing/Blit.h"
#include "platform/drawing/DibBits.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/Shapes.h"

#include <vector>

using namespace platform;

// Returns no bytes when either side of the image is zero. Otherwise it returns the stream that
// SaveToStream writes.
QByteArray ctlAButton::Imagen() const {
  QByteArray bytes;
  if (image_.Width() > 0 && image_.Height() > 0) image_.SaveToStream(bytes);
  return bytes;
}

// If the stream fails to load, the image is cleared rather than left as it was. The cached picture
// size is then refreshed before the caption is laid out and the button repainted, because
// PaintPicture draws only from PictureWidth_ and PictureHeight_.
void ctlAButton::setImagen(const QByteArray& value) {
  if (!image_.LoadPicture_Stream(value)) image_.DestroyDIB();
  refreshSurface();
  PlacePicture();
  UpdatePictureSize();
  LayoutCaption();
  repaintLast();
  notify(kImagen);
}

void ctlAButton::UpdatePictureSize() {
  PictureWidth_ = image_.Width();
  PictureHeight_ = image_.Height();
}

// In the up state the image is drawn at 70 with the pointer away and at 100 with it over the
// button. The gradient style instead draws a faint copy one pixel down-right under a full copy one
// pixel up-left. Other states draw the image one pixel down-right, at 80 for StateDown and 30 for
// any other state. When PictureOver_ is set and the style is not gradient, that picture is drawn
// through the mask instead.
void ctlAButton::PaintPicture(int state) {
  if (PictureWidth_ > 0 && PictureHeight_ > 0) {
    if (state == StateUp) {
      if (!PointerOver_) {
        image_.Render(hDC(), PictureX_, PictureY_, 0, 0, 70);
      } else if (style() == button::Style::Gradient) {
        image_.Render(hDC(), PictureX_ + 1, PictureY_ + 1, 0, 0, 30);
        image_.Render(hDC(), PictureX_ - 1, PictureY_ - 1, 0, 0, 100);
      } else {
        image_.Render(hDC(), PictureX_, PictureY_, 0, 0, 100);
      }
    } else {
      const int opacity = state == StateDown ? 80 : 30;
      if (!PictureOver_ || style() == button::Style::Gradient) {
        image_.Render(hDC(), PictureX_ + 1, PictureY_ + 1, 0, 0, opacity);
      } else {
        // The Lightened style keeps the hover picture in place, and other styles shift it one
        // pixel down-right.
        const int d = style() == button::Style::Lightened ? 0 : 1;
        DrawMaskedPicture(PictureOver_, PictureX_ + d, PictureY_ + d, PictureWidth_, PictureHeight_);
      }
    }
  }
  // This runs even when there is no picture. The caption for the Behind position is painted after
  // the picture and so lands over it.
  if (button::PicturePosition(PicturePosition_) == button::PicturePosition::Behind)
    PaintCaption(button::CaptionMode(LastCaptionMode_));
}

// Copies the screen area at (x, y) and the picture into two 24-bit buffers and replaces each
// screen pixel with the picture pixel. A pixel is skipped when UseMaskColor_ is set and it maps to
// the mask colour. The result is written back, and any failed bitmap creation or read returns
// without drawing.
void ctlAButton::DrawMaskedPicture(const HPICTURE& picture, int x, int y, int w, int h) {
  if (w == 0 || h == 0 || !picture) return;
  MemoryDC source;
  if (picture->Type() == PICTYPE_BITMAP && picture->bitmapHandle()) {
    SelectObject(source, picture->bitmapHandle());
  } else {
    // A picture that is not a bitmap is drawn onto a canvas first filled with the mask colour, so
    // pixels the icon leaves uncovered are skipped when the mask is in use.
    HBITMAP canvas = CreateCompatibleBitmap(hDC(), w, h);
    if (!canvas) return;
    SelectObject(source, canvas);
    FillRect(source, {0, 0, w, h}, CreateSolidBrush(colors_.MaskColorValue));
    if (picture->iconHandle()) DrawIconEx(source, 0, 0, picture->iconHandle(), 0, 0, DI_NORMAL);
  }
  // Both blocks as 24-bit pixels, top row first.
  BITMAPINFO info;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biBitCount = 24;
  // Rows are indexed by the stride from dibRowBytes, not by w × 3.
  const std::size_t rowBytes = std::size_t(dibRowBytes(24, w));
  std::vector<std::uint8_t> dst(rowBytes * std::size_t(h)), src(rowBytes * std::size_t(h));
  // Reading the surface at (x, y): copy that area into a bitmap of its own first.
  HBITMAP area = CreateCompatibleBitmap(hDC(), w, h);
  if (!area) return;
  MemoryDC areaDC;
  SelectObject(areaDC, area);
  BitBlt(areaDC, 0, 0, w, h, hDC(), x, y, SRCCOPY);
  BITMAPINFO readInfo = info;
  if (GetDIBits(areaDC, area, 0, unsigned(h), dst, readInfo, DIB_RGB_COLORS) == 0) return;
  HBITMAP sourceArea = CreateCompatibleBitmap(hDC(), w, h);
  if (!sourceArea) return;
  MemoryDC sourceAreaDC;
  SelectObject(sourceAreaDC, sourceArea);
  BitBlt(sourceAreaDC, 0, 0, w, h, source, 0, 0, SRCCOPY);
  readInfo = info;
  if (GetDIBits(sourceAreaDC, sourceArea, 0, unsigned(h), src, readInfo, DIB_RGB_COLORS) == 0) return;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      // Pixels are stored blue, green, red. At row 1, column 2 the blue byte is at rowBytes + 6
      // and the red byte at rowBytes + 8.
      const std::size_t at = std::size_t(row) * rowBytes + std::size_t(col) * 3;
      const COLORREF colour = RGB(src[at + 2], src[at + 1], src[at]);
      // GetNearestColor maps the pixel to the colour the device would show, so colours that
      // display as the mask colour are skipped too.
      if (UseMaskColor_ && GetNearestColor(hDC(), colour) == colors_.MaskColorValue) continue;
      dst[at] = src[at];
      dst[at + 1] = src[at + 1];
      dst[at + 2] = src[at + 2];
    }
  }
  SetDIBitsToDevice(hDC(), x, y, unsigned(w), unsigned(h), 0, 0, 0, unsigned(h), dst, info, DIB_RGB_COLORS);
}
