// The caption's place and the picture's place on the face, and the caption with its effects.
#include "ctlAButton.h"

#include "platform/drawing/Text.h"

using namespace platform;

namespace {
constexpr unsigned kDrawFlags = DT_WORDBREAK | DT_VCENTER | DT_CENTER;
constexpr unsigned kMeasureFlags = DT_CALCRECT | DT_WORDBREAK;
}  // namespace

void ctlAButton::LayoutCaption() {
  const int W = ClientWidth_, H = ClientHeight_, PW = PictureWidth_, PH = PictureHeight_;
  RECT& box = PressedCaptionRect_;
  switch (PicturePosition_) {
    case 0: box = {PW + 1, 1, W - 2, H - 2}; break;
    case 1: box = {1, 1, W - PW - 2, H - 2}; break;
    case 2: box = {1, PH + 1, W - 2, H - 2}; break;
    case 3: box = {1, 1, W - 2, H - PH - 2}; break;
    case 4: box = {1, 1, W - 2, H - 2}; break;
    default: break;
  }
  RECT measured = box;
  if (DrawText(hDC(), Caption_, measured, kMeasureFlags) >= 0 && measured.left == box.left) box = measured;
  const int R = box.right, B = box.bottom;
  CaptionRect_ = box;
  CaptionWidth_ = R - box.left;
  CaptionHeight_ = B - box.top;
  switch (PicturePosition_) {
    case 0: case 2: case 4: OffsetRect(CaptionRect_, (W - R) / 2, (H - B) / 2); break;
    case 1: OffsetRect(CaptionRect_, (W - R - PW - 4) / 2, (H - B) / 2); break;
    case 3: OffsetRect(CaptionRect_, (W - R) / 2, (H - B - PH - 4) / 2); break;
    default: break;
  }
  PressedCaptionRect_ = CaptionRect_;
  OffsetRect(PressedCaptionRect_, 1, 1);
  PlacePicture();
}

void ctlAButton::PlacePicture() {
  const int W = ClientWidth_, H = ClientHeight_, PW = PictureWidth_, PH = PictureHeight_;
  if (Caption_.trimmed().isEmpty() || PicturePosition_ == 4) {
    PictureX_ = (W - PW) / 2;
    PictureY_ = (H - PH) / 2;
    return;
  }
  switch (PicturePosition_) {
    case 0: PictureX_ = CaptionRect_.left - PW - 4; PictureY_ = (H - PH) / 2; break;
    case 1: PictureX_ = CaptionRect_.right + 4; PictureY_ = (H - PH) / 2; break;
    case 2: PictureX_ = (W - PW) / 2; PictureY_ = CaptionRect_.top - PH - 2; break;
    case 3: PictureX_ = (W - PW) / 2; PictureY_ = CaptionRect_.bottom + 2; break;
    default: break;
  }
}

void ctlAButton::drawCaptionText(RECT rc, COLORREF colour) {
  SetBkMode(hDC(), TRANSPARENT);
  SetTextColor(hDC(), colour);
  DrawText(hDC(), Caption_, rc, kDrawFlags);
}

void ctlAButton::PaintCaption(int mode) {
  LastCaptionMode_ = std::uint8_t(mode);
  const button::ColorSet& c = colors_;
  switch (mode) {
    case 0:
      PaintCaptionEffect(CaptionRect_);
      drawCaptionText(CaptionRect_, c.TextColor);
      break;
    case 1:
      PaintCaptionEffect(CaptionRect_);
      drawCaptionText(CaptionRect_, c.TextOverColor);
      break;
    case 2:
      PaintCaptionEffect(PressedCaptionRect_);
      drawCaptionText(PressedCaptionRect_, ButtonType_ == 4 ? c.LightColor : c.TextOverColor);
      break;
    case 3:
      drawCaptionText(PressedCaptionRect_, c.HighlightColor);
      drawCaptionText(CaptionRect_, c.ShadowColor);
      break;
    case 4:
      drawCaptionText(CaptionRect_, c.ShadowColor);
      break;
    case 5:
      drawCaptionText(CaptionRect_, OffP(c.SoftFaceColor, -104));
      break;
    case 6:
      drawCaptionText(PressedCaptionRect_, c.HighlightColor);
      drawCaptionText(CaptionRect_, c.FaceColor);
      break;
    case 7:
      drawCaptionText(PressedCaptionRect_, Off(c.ShadowColor, -50));
      drawCaptionText(CaptionRect_, c.HighlightColor);
      break;
    default:
      break;
  }
}

void ctlAButton::PaintCaptionEffect(const RECT& rc) {
  if (SpecialEffect_ <= 0) return;
  COLORREF base = colors_.FaceColor;
  if (ButtonType_ == 3 || ButtonType_ == 4 || ButtonType_ == 14)
    base = colors_.SoftFaceColor;
  else if (ButtonType_ == 9 && PointerOver_ && LastDrawnState_ == StateUp && ColorScheme_ != 2)
    base = colors_.SelectionLightColor;
  const COLORREF dark = Off(base, -40), light = Off(base, 40);
  RECT moved = rc;
  OffsetRect(moved, 1, 1);
  drawCaptionText(moved, SpecialEffect_ == 2 ? light : dark);
  if (SpecialEffect_ >= 3) return;
  moved = rc;
  OffsetRect(moved, -1, -1);
  drawCaptionText(moved, SpecialEffect_ == 2 ? dark : light);
}
