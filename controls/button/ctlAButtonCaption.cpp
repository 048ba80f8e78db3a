// SPDX-License-Identifier: MIT
// The caption's place and the picture's place on the face, and the caption with its effects.
#include "ctlAButton.h"

#include "platform/drawing/Text.h"

using namespace platform;
using button::CaptionEffect;
using button::CaptionMode;
// The picture position by name (the member function PicturePosition hides the enum here).
using Place = button::PicturePosition;
using button::Style;

namespace {
// Wraps words and centres each line horizontally within the box.
constexpr unsigned kDrawFlags = DT_WORDBREAK | DT_VCENTER | DT_CENTER;
// DT_CALCRECT measures without drawing, moving the box's right and bottom edges to fit the wrapped
// text.
constexpr unsigned kMeasureFlags = DT_CALCRECT | DT_WORDBREAK;
}  // namespace

// Builds the caption box inside a one-pixel margin, giving up the picture's width or height on the
// picture's side. It measures the wrapped caption in that box, then moves the measured box so the
// caption, with the picture beside it, is centred. Example: W 100, H 30, a picture 16 wide on the
// left, caption measured to {17,1,57,17}: R 57 and B 17 move it by (21, 6) to {38,7,78,23}.
void ctlAButton::LayoutCaption() {
  const int W = ClientWidth_, H = ClientHeight_, PW = PictureWidth_, PH = PictureHeight_;
  // PressedCaptionRect_ serves as scratch here; it is overwritten once CaptionRect_ is final.
  RECT& box = PressedCaptionRect_;
  switch (Place(PicturePosition_)) {
    case Place::Left: box = {PW + 1, 1, W - 2, H - 2}; break;
    case Place::Right: box = {1, 1, W - PW - 2, H - 2}; break;
    case Place::Above: box = {1, PH + 1, W - 2, H - 2}; break;
    case Place::Below: box = {1, 1, W - 2, H - PH - 2}; break;
    case Place::Behind: box = {1, 1, W - 2, H - 2}; break;
    default: break;
  }
  RECT measured = box;
  // The measured box replaces the full one only when the call succeeded and kept the left edge;
  // otherwise the unmeasured box is the one centred.
  if (DrawText(hDC(), Caption_, measured, kMeasureFlags) >= 0 && measured.left == box.left) box = measured;
  const int R = box.right, B = box.bottom;
  CaptionRect_ = box;
  CaptionWidth_ = R - box.left;
  CaptionHeight_ = B - box.top;
  switch (Place(PicturePosition_)) {
    case Place::Left:
    case Place::Above:
    case Place::Behind: OffsetRect(CaptionRect_, (W - R) / 2, (H - B) / 2); break;
    // The picture's width and its 4-pixel gap are taken out of the centring, so caption and
    // picture are centred together.
    case Place::Right: OffsetRect(CaptionRect_, (W - R - PW - 4) / 2, (H - B) / 2); break;
    case Place::Below: OffsetRect(CaptionRect_, (W - R) / 2, (H - B - PH - 4) / 2); break;
    default: break;
  }
  PressedCaptionRect_ = CaptionRect_;
  OffsetRect(PressedCaptionRect_, 1, 1);
  // Runs last because the picture is placed against the final CaptionRect_.
  PlacePicture();
}

// A caption of only whitespace, or the Behind position, centres the picture on the face. Otherwise
// the picture sits 4 pixels beside the caption, or 2 pixels above or below it, and is centred
// along the other axis. With the LayoutCaption example the picture's x is 38 − 16 − 4 = 18.
void ctlAButton::PlacePicture() {
  const int W = ClientWidth_, H = ClientHeight_, PW = PictureWidth_, PH = PictureHeight_;
  if (Caption_.trimmed().isEmpty() || Place(PicturePosition_) == Place::Behind) {
    PictureX_ = (W - PW) / 2;
    PictureY_ = (H - PH) / 2;
    return;
  }
  switch (Place(PicturePosition_)) {
    case Place::Left: PictureX_ = CaptionRect_.left - PW - 4; PictureY_ = (H - PH) / 2; break;
    case Place::Right: PictureX_ = CaptionRect_.right + 4; PictureY_ = (H - PH) / 2; break;
    case Place::Above: PictureX_ = (W - PW) / 2; PictureY_ = CaptionRect_.top - PH - 2; break;
    case Place::Below: PictureX_ = (W - PW) / 2; PictureY_ = CaptionRect_.bottom + 2; break;
    default: break;
  }
}

// Draws with a transparent background so the effect copies and the face beneath show through.
void ctlAButton::drawCaptionText(RECT rc, COLORREF colour) {
  SetBkMode(hDC(), TRANSPARENT);
  SetTextColor(hDC(), colour);
  DrawText(hDC(), Caption_, rc, kDrawFlags);
}

// Records the mode first so PaintFocusRect can later redraw exactly the same caption.
void ctlAButton::PaintCaption(CaptionMode mode) {
  LastCaptionMode_ = std::uint8_t(mode);
  const button::ColorSet& c = colors_;
  switch (mode) {
    case CaptionMode::Normal:
      PaintCaptionEffect(CaptionRect_);
      drawCaptionText(CaptionRect_, c.TextColor);
      break;
    case CaptionMode::Hover:
      PaintCaptionEffect(CaptionRect_);
      drawCaptionText(CaptionRect_, c.TextOverColor);
      break;
    case CaptionMode::Pressed:
      PaintCaptionEffect(PressedCaptionRect_);
      // The Rounded style's pressed face is dark, so its pressed caption uses LightColor instead
      // of the hover text colour.
      drawCaptionText(PressedCaptionRect_, style() == Style::Rounded ? c.LightColor : c.TextOverColor);
      break;
    case CaptionMode::Embossed:
      // Embossed draws the highlight copy one pixel down-right first, then the shadow copy in
      // place over it.
      drawCaptionText(PressedCaptionRect_, c.HighlightColor);
      drawCaptionText(CaptionRect_, c.ShadowColor);
      break;
    case CaptionMode::Greyed:
      drawCaptionText(CaptionRect_, c.ShadowColor);
      break;
    case CaptionMode::GlossyGreyed:
      drawCaptionText(CaptionRect_, OffP(c.SoftFaceColor, -104));
      break;
    case CaptionMode::ShadedGreyed:
      drawCaptionText(PressedCaptionRect_, c.HighlightColor);
      drawCaptionText(CaptionRect_, c.FaceColor);
      break;
    case CaptionMode::ShadedPressed:
      drawCaptionText(PressedCaptionRect_, Off(c.ShadowColor, -50));
      drawCaptionText(CaptionRect_, c.HighlightColor);
      break;
  }
}

// Draws one or two offset copies before the caption text. The first goes one pixel down-right,
// light for Sunken and dark otherwise; effects below Shadow also get a copy one pixel up-left in
// the opposite tone. Values at or below None draw nothing. Both tones are the base colour moved 40
// each way.
void ctlAButton::PaintCaptionEffect(const RECT& rc) {
  if (SpecialEffect_ <= int(CaptionEffect::None)) return;
  const Style s = style();
  COLORREF base = colors_.FaceColor;
  // Glossy, Rounded and Shaded paint a softer face, and Gradient under the pointer in a built-in
  // scheme paints the selection colour, so the copies take their tone from what lies under the
  // caption.
  if (s == Style::Glossy || s == Style::Rounded || s == Style::Shaded)
    base = colors_.SoftFaceColor;
  else if (s == Style::Gradient && PointerOver_ && LastDrawnState_ == StateUp &&
           ColorScheme_ != int(button::ColorScheme::Own))
    base = colors_.SelectionLightColor;
  const COLORREF dark = Off(base, -40), light = Off(base, 40);
  RECT moved = rc;
  OffsetRect(moved, 1, 1);
  const bool sunken = SpecialEffect_ == int(CaptionEffect::Sunken);
  drawCaptionText(moved, sunken ? light : dark);
  // Relies on the effect values being ordered: every effect at or past Shadow keeps only the
  // down-right copy.
  if (SpecialEffect_ >= int(CaptionEffect::Shadow)) return;
  moved = rc;
  OffsetRect(moved, -1, -1);
  drawCaptionText(moved, sunken ? dark : light);
}
