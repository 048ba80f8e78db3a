// SPDX-License-Identifier: MIT
// The button's colour set and the painting of its face, frames and bevels per style.
#include "ButtonGradient.h"
#include "ctlAButton.h"

#include "platform/Rounding.h"
#include "platform/drawing/Blit.h"
#include "platform/drawing/Shapes.h"
#include "platform/drawing/SystemColors.h"


using namespace platform;
using button::CaptionMode;
using button::ColorScheme;
using button::Style;

namespace {

// Both turn x, y, width and height into the RECT that the platform call takes.
void fill(HDC dc, int x, int y, int w, int h, COLORREF c) { FillRect(dc, {x, y, x + w, y + h}, CreateSolidBrush(c)); }
void frame(HDC dc, int x, int y, int w, int h, COLORREF c) { FrameRect(dc, {x, y, x + w, y + h}, CreateSolidBrush(c)); }

// A line through the given points in one pen; each end point is left for the next segment.
void line(HDC dc, COLORREF c, std::initializer_list<POINT> points) {
  // The previous pen is reselected afterwards, so the device context keeps its pen.
  HPEN previous = SelectObject(dc, CreatePen(PS_SOLID, 1, c));
  auto it = points.begin();
  MoveToEx(dc, it->x, it->y);
  for (++it; it != points.end(); ++it) LineTo(dc, it->x, it->y);
  SelectObject(dc, previous);
}
void line(HDC dc, int x1, int y1, int x2, int y2, COLORREF c) { line(dc, c, {{x1, y1}, {x2, y2}}); }

// The shading step of row i of h rows: -(amount / h) × i, the quotient in single precision and
// the product rounded to the nearest whole number, halves to even.
int shade(int amount, int h, int i) {
  // Example: amount 25 over 50 rows at row 5 gives 0.5 × 5 = 2.5, which rounds to 2, so the step
  // is −2; row 50 gives −25, the full amount.
  const float quotient = float(amount) / float(h);
  return platform::roundEven(-(quotient * float(i)));
}

// Glossy's fixed colours: its outline and inner corners, and the inner frame it shows while the
// pointer is over it (orange) or while it has the focus or is the default button (blue).
constexpr COLORREF kGlossyOutline = RGB(0, 60, 115);
constexpr COLORREF kGlossyCorner = RGB(16, 77, 123);
struct GlossyGlow {
  COLORREF frame, bottom, side, top, belowTop;
};
constexpr GlossyGlow kHoverGlow{RGB(255, 178, 49), RGB(231, 150, 0), RGB(255, 203, 107), RGB(255, 243, 206),
                                RGB(255, 219, 140)};
constexpr GlossyGlow kFocusGlow{RGB(140, 174, 231), RGB(107, 130, 239), RGB(181, 209, 240), RGB(206, 231, 255),
                                RGB(189, 215, 247)};
// Lightened's focus: a frame round the caption.
constexpr COLORREF kLightenedFocus = RGB(153, 153, 204);

}  // namespace

COLORREF ctlAButton::Off(COLORREF c, int n) const { return button::OffsetColor(c, n, false, SoftBevel_); }
COLORREF ctlAButton::OffP(COLORREF c, int n) const { return button::OffsetColor(c, n, true, SoftBevel_); }

// Parent colours are requested from the container only under the Parent scheme; the previous set
// is passed in along with the inputs.
void ctlAButton::ComputeColorSet() {
  button::ColorInputs in;
  in.ColorScheme = ColorScheme_;
  in.ButtonType = ButtonType_;
  in.SoftBevel = SoftBevel_;
  in.BackColor = BackColor_;
  in.ForeColor = ForeColor_;
  in.ForeOver = ForeOver_;
  in.MaskColor = MaskColor_;
  if (ColorScheme_ == int(ColorScheme::Parent)) in.hasParentColors = parentColors(in.parentBack, in.parentText);
  colors_ = button::ComputeColorSet(in, colors_);
}

void ctlAButton::PaintButton(std::uint8_t state, bool forced) {
  // A checked check-box button is always drawn down; this comes before the unchanged test, so a
  // toggle counts as a change.
  if (CheckBoxBehaviour_ && value_) state = StateDown;
  if (!forced && state == LastDrawnState_ && Caption_ == LastDrawnCaption_) return;
  // Returns before recording, so a paint skipped while refresh is off or the height is 0 is not
  // taken for one that was done.
  if (!RefreshEnabled_ || ClientHeight_ == 0) return;
  LastDrawnState_ = state;
  LastDrawnCaption_ = Caption_;
  Cls();
  // Under the Own scheme the hover face is drawn by putting BackOver_ into BackColor_ and
  // recomputing the set for this one paint; both are put back below.
  const bool hoverScheme = ColorScheme_ == int(ColorScheme::Own) && PointerOver_;
  const OLE_COLOR keptBack = BackColor_;
  if (hoverScheme) {
    BackColor_ = BackOver_;
    ComputeColorSet();
  }
  fill(hDC(), 0, 0, ClientWidth_, ClientHeight_, colors_.FaceColor);
  const Look look = lookOf(state);
  paintStyle(look);
  // Picture states: 1 for disabled, 2 for down, 0 for up.
  PaintPicture(look == Look::Disabled ? kPictureDisabled : look == Look::Down ? StateDown : StateUp);
  if (hoverScheme) {
    BackColor_ = keptBack;
    ComputeColorSet();
  }
  invalidate();
}

// Example at 100 × 30 with inset 0: the first colour runs from (0,29) up to (0,0) and across to
// (99,0), and the second runs down to (99,29) and back to (−1,29). The end point is left undrawn,
// so the bottom row still reaches column 0. The inner pair repeats this one pixel further in.
void ctlAButton::PaintBevel(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, int inset, bool isDouble) {
  const int k = inset, x = ClientWidth_ - 1 - inset, y = ClientHeight_ - 1 - inset;
  line(hDC(), c1, {{k, y}, {k, k}, {x, k}});
  line(hDC(), c2, {{x, k}, {x, y}, {k - 1, y}});
  if (!isDouble) return;
  line(hDC(), c3, {{k + 1, y - 1}, {k + 1, k + 1}, {x - 1, k + 1}});
  line(hDC(), c4, {{x - 1, k + 1}, {x - 1, y - 1}, {k, y - 1}});
}

// A 2-pixel pen around an ellipse that fills the client rectangle; pen and brush are reselected
// afterwards.
void ctlAButton::PaintOval(COLORREF pen, COLORREF fillColour) {
  HPEN previousPen = SelectObject(hDC(), CreatePen(PS_SOLID, 2, pen));
  HBRUSH previousBrush = SelectObject(hDC(), CreateSolidBrush(fillColour));
  Ellipse(hDC(), 0, 0, ClientWidth_, ClientHeight_);
  SelectObject(hDC(), previousPen);
  SelectObject(hDC(), previousBrush);
}

void ctlAButton::PaintFocusRect() {
  // Nothing is drawn unless the frame is wanted and the button has the focus.
  if (!ShowFocusRect_ || !HasFocus_) return;
  SetTextColor(hDC(), colors_.TextColor);
  DrawFocusRect(hDC(), FocusRect_);
  // The dotted frame inverts what lies under it. Where the caption reaches it (the access-key
  // underline, once a pressed caption has moved down a pixel), the caption is drawn again on
  // top, so that it stays whole.
  if (captionReachesFocusFrame()) PaintCaption(CaptionMode(LastCaptionMode_));
}

// A non-empty caption rectangle reaches the frame when any of its edges lies on or beyond the
// frame's matching edge. Example: frame {4,4,96,26} and pressed caption {30,8,70,26}: the bottom
// 26 ≥ 26, so the caption is redrawn.
bool ctlAButton::captionReachesFocusFrame() const {
  const RECT& f = FocusRect_;
  const auto reaches = [&f](const RECT& c) {
    return c.left < c.right && c.top < c.bottom &&
           (c.top <= f.top || c.bottom >= f.bottom || c.left <= f.left || c.right >= f.right);
  };
  switch (CaptionMode(LastCaptionMode_)) {
    case CaptionMode::Normal:
    case CaptionMode::Hover:
    case CaptionMode::Greyed:
    case CaptionMode::GlossyGreyed: return reaches(CaptionRect_);
    case CaptionMode::Pressed: return reaches(PressedCaptionRect_);
    // Modes that draw a copy in each rectangle test both rectangles.
    default: return reaches(CaptionRect_) || reaches(PressedCaptionRect_);
  }
}

void ctlAButton::copyBackground() {
  if (BackgroundSurface_) BitBlt(hDC(), 0, 0, ClientWidth_, ClientHeight_, BackgroundSurface_, 0, 0, SRCCOPY);
}

ctlAButton::Look ctlAButton::lookOf(std::uint8_t state) const {
  if (!Enabled_) return Look::Disabled;
  return state == StateDown ? Look::Down : Look::Up;
}

CaptionMode ctlAButton::hoverMode() const { return PointerOver_ ? CaptionMode::Hover : CaptionMode::Normal; }

CaptionMode ctlAButton::captionModeFor(Look look, CaptionMode disabled) const {
  switch (look) {
    case Look::Up: return hoverMode();
    case Look::Down: return CaptionMode::Pressed;
    case Look::Disabled: break;
  }
  return disabled;
}

void ctlAButton::paintFocusUnlessDisabled(Look look) {
  if (look != Look::Disabled) PaintFocusRect();
}

// PictureOnly, and any value outside the enum, leave only PaintButton's face fill.
void ctlAButton::paintStyle(Look look) {
  switch (style()) {
    case Style::OutlinedBevel: paintOutlinedBevel(look); break;
    case Style::Classic: paintClassic(look); break;
    case Style::Glossy: paintGlossy(look); break;
    case Style::Rounded: paintRounded(look); break;
    case Style::Lightened: paintLightened(look); break;
    case Style::SoftBevel: paintSoftBevel(look); break;
    case Style::ThinBevel: paintThinBevel(look); break;
    case Style::HoverThinBevel: paintHoverThinBevel(look); break;
    case Style::Gradient: paintGradient(look); break;
    case Style::Transparent: paintTransparent(look); break;
    case Style::HoverClassic: paintHoverClassic(look); break;
    case Style::Oval: paintOvalStyle(look); break;
    case Style::Shaded: paintShaded(look); break;
    case Style::PictureOnly: break;
  }
}

// --- The bevel styles ---------------------------------------------------------------------------

void ctlAButton::drawBevel(const Bevel& bevel, bool pressed, int inset) {
  // Pressed exchanges light and dark within each pair, so the bevel looks sunk.
  if (pressed)
    PaintBevel(bevel.outerDark, bevel.outerLight, bevel.innerDark, bevel.innerLight, inset, bevel.isDouble);
  else
    PaintBevel(bevel.outerLight, bevel.outerDark, bevel.innerLight, bevel.innerDark, inset, bevel.isDouble);
}

ctlAButton::Bevel ctlAButton::classicBevel() const {
  const button::ColorSet& c = colors_;
  return {c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, true};
}

// Single bevel; its inner colours are never drawn.
ctlAButton::Bevel ctlAButton::thinBevel() const { return {colors_.HighlightColor, colors_.ShadowColor, 0, 0, false}; }

void ctlAButton::paintBevelStyle(Look look, CaptionMode disabledCaption, const Bevel& bevel, BevelShown shown) {
  PaintCaption(captionModeFor(look, disabledCaption));
  const bool pressed = look == Look::Down;
  // The bevel is drawn when pressed, when it is always shown, or when the face is up with the
  // pointer over it, so an UnderPointer bevel never appears on a disabled face.
  if (pressed || shown == BevelShown::Always || (look == Look::Up && PointerOver_)) drawBevel(bevel, pressed, 0);
  paintFocusUnlessDisabled(look);
}

void ctlAButton::paintOutlinedBevel(Look look) {
  const button::ColorSet& c = colors_;
  PaintCaption(captionModeFor(look, CaptionMode::Embossed));
  // Inset by one pixel so that the one-pixel dark outline drawn next surrounds it.
  drawBevel({c.HighlightColor, c.ShadowColor, c.HighlightColor, c.ShadowColor, true}, look == Look::Down, 1);
  frame(hDC(), 0, 0, ClientWidth_, ClientHeight_, c.DarkShadowColor);
  paintFocusUnlessDisabled(look);
}

void ctlAButton::paintClassic(Look look) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  PaintCaption(captionModeFor(look, CaptionMode::Embossed));
  // The default button, with the focus rectangle shown, is outlined.
  const bool outlined = isDefault() && ShowFocusRect_ && look != Look::Disabled;
  // Plain: the double bevel alone. Outlined and up: the bevel moves in a pixel to make room for
  // the dark outline. Outlined and down: two flat frames replace the bevel.
  if (!outlined) {
    drawBevel(classicBevel(), look == Look::Down, 0);
  } else if (look == Look::Up) {
    drawBevel(classicBevel(), false, 1);
    PaintFocusRect();
    frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
  } else {
    frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
    frame(hDC(), 1, 1, W - 2, H - 2, c.ShadowColor);
    PaintFocusRect();
  }
}

void ctlAButton::paintSoftBevel(Look look) {
  // Lightens LightColor by 8 for both light sides, and a disabled face shows a greyed caption
  // rather than an embossed one.
  const COLORREF light = Off(colors_.LightColor, 8), shadow = colors_.ShadowColor;
  paintBevelStyle(look, CaptionMode::Greyed, {light, shadow, light, shadow, true}, BevelShown::Always);
}

void ctlAButton::paintThinBevel(Look look) {
  paintBevelStyle(look, CaptionMode::Embossed, thinBevel(), BevelShown::Always);
}

void ctlAButton::paintHoverThinBevel(Look look) {
  paintBevelStyle(look, CaptionMode::Embossed, thinBevel(), BevelShown::UnderPointer);
}

void ctlAButton::paintHoverClassic(Look look) {
  paintBevelStyle(look, CaptionMode::Embossed, classicBevel(), BevelShown::UnderPointer);
}

// --- The transparent, oval and gradient styles -----------------------------------------------

void ctlAButton::paintTransparent(Look look) {
  // Starts from the copied parent background over the face fill; with no surface made, the fill
  // stays.
  copyBackground();
  PaintCaption(captionModeFor(look, CaptionMode::Embossed));
  paintFocusUnlessDisabled(look);
}

void ctlAButton::paintOvalStyle(Look look) {
  const button::ColorSet& c = colors_;
  // Up shows an outline only under the pointer; down uses a dark outline and a face 32 darker. A
  // disabled face gets no oval, and this style draws no focus frame at all.
  if (look == Look::Up) PaintOval(PointerOver_ ? c.ShadowColor : c.FaceColor, c.FaceColor);
  if (look == Look::Down) PaintOval(c.DarkShadowColor, Off(c.FaceColor, -32));
  PaintCaption(captionModeFor(look, CaptionMode::Embossed));
}

void ctlAButton::paintGradient(Look look) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  switch (look) {
    case Look::Up:
      // Under the pointer, the selection fill and frame replace the gradient; otherwise the
      // gradient face takes the plain caption.
      if (PointerOver_) {
        fill(hDC(), 1, 1, W, H, c.SelectionLightColor);
        PaintCaption(CaptionMode::Hover);
        frame(hDC(), 0, 0, W, H, c.SelectionColor);
      } else {
        PaintGradientFace();
        PaintCaption(CaptionMode::Normal);
      }
      PaintFocusRect();
      break;
    case Look::Down:
      // Pressed fill only while the pointer is still over the button; off it, the face keeps what
      // PaintButton filled.
      if (PointerOver_) {
        // The Own scheme darkens the selection light by 32; the other schemes tint the selection
        // colour by 128.
        const COLORREF pressed = ColorScheme_ == int(ColorScheme::Own) ? Off(c.SelectionLightColor, -32)
                                                                       : button::TintColor(c.SelectionColor, 128);
        fill(hDC(), 0, 0, W, H, pressed);
      }
      PaintCaption(CaptionMode::Pressed);
      frame(hDC(), 0, 0, W, H, c.SelectionColor);
      PaintFocusRect();
      break;
    case Look::Disabled:
      PaintCaption(CaptionMode::Greyed);
      break;
  }
}

// GradColor2_ is the start colour and GradColor1_ the end. The and-back directions fill two bands:
// the first runs from start to end, the second runs from end to start and begins a pixel before
// the middle (49 when w is 100, since r(49.0) is 49).
void ctlAButton::PaintGradientFace() {
  using button::GradientDirection;
  const auto direction = GradientDirection(GradientDir_);
  // None keeps PaintButton's plain face.
  if (direction == GradientDirection::None) return;
  COLORREF a = 0, b = 0;
  OleTranslateColor(GradColor2_, &a);
  OleTranslateColor(GradColor1_, &b);
  const int w = ClientWidth_, h = ClientHeight_;
  const auto r = platform::roundEven;
  constexpr auto kAcross = GradientDirection::LeftToRight, kDown = GradientDirection::TopToBottom;
  if (direction == GradientDirection::LeftToRightAndBack) {
    button::FillLinearGradient(hDC(), 0, 0, r(w / 2.0), h, a, b, kAcross);
    button::FillLinearGradient(hDC(), r(w / 2.0 - 1), 0, r(w / 2.0), h, b, a, kAcross);
  } else if (direction == GradientDirection::TopToBottomAndBack) {
    button::FillLinearGradient(hDC(), 0, 0, w, r(h / 2.0), a, b, kDown);
    button::FillLinearGradient(hDC(), 0, r(h / 2.0 - 1), w, r(h / 2.0 + 1), b, a, kDown);
  } else {
    button::FillLinearGradient(hDC(), 0, 0, w, h, a, b, direction);
  }
}

// --- The shaded and framed styles ---------------------------------------------------------------

void ctlAButton::paintGlossy(Look look) {
  if (look == Look::Disabled) {
    paintGlossyDisabled();
    return;
  }
  const bool down = look == Look::Down;
  const int W = ClientWidth_, H = ClientHeight_;
  const COLORREF soft = colors_.SoftFaceColor;
  const COLORREF F = OffP(soft, -32);
  // One line per row. Up runs from the soft face at the top and darkens toward the bottom by up to
  // 25. Down starts from a face 32 darker and draws its rows from the bottom up, so its darkest
  // row is at the top.
  for (int i = 1; i <= H; ++i) {
    if (down)
      line(hDC(), 0, H - i, W, H - i, OffP(F, shade(25, H, i)));
    else
      line(hDC(), 0, i, W, i, OffP(soft, shade(25, H, i)));
  }
  PaintCaption(captionModeFor(look, CaptionMode::GlossyGreyed));
  frame(hDC(), 0, 0, W, H, kGlossyOutline);
  setCornerPixels(kGlossyCorner);
  // Down draws a sunk edge, lighter at the bottom and right and darker at the top and left, and
  // skips the hover and focus glow.
  if (down) {
    line(hDC(), 2, H - 2, W - 2, H - 2, OffP(F, 16));
    line(hDC(), 1, H - 3, W - 2, H - 3, OffP(F, 10));
    line(hDC(), W - 2, 2, W - 2, H - 2, OffP(F, 5));
    line(hDC(), W - 3, 3, W - 3, H - 3, soft);
    line(hDC(), 2, 1, W - 2, 1, OffP(F, -32));
    line(hDC(), 1, 2, W - 2, 2, OffP(F, -24));
    line(hDC(), 1, 2, 1, H - 2, OffP(F, -32));
    line(hDC(), 2, 2, 2, H - 2, OffP(F, -22));
    return;
  }
  const bool over = PointerOver_;
  // The focus glow shows only while the pointer is away, for the focused or default button, and
  // only with ShowFocusRect_; the hover glow takes precedence.
  const bool focus = !over && (HasFocus_ || isDefault()) && ShowFocusRect_;
  if (over || focus) {
    const GlossyGlow& glow = over ? kHoverGlow : kFocusGlow;
    frame(hDC(), 1, 2, W - 2, H - 4, glow.frame);
    line(hDC(), 2, H - 2, W - 2, H - 2, glow.bottom);
    line(hDC(), W - 3, 3, W - 3, H - 3, glow.side);
    line(hDC(), 2, 1, W - 2, 1, glow.top);
    line(hDC(), 1, 2, W - 1, 2, glow.belowTop);
    line(hDC(), 2, 3, 2, H - 3, glow.side);
  } else {
    line(hDC(), 2, H - 2, W - 2, H - 2, OffP(soft, -48));
    line(hDC(), 1, H - 3, W - 2, H - 3, OffP(soft, -32));
    line(hDC(), W - 2, 2, W - 2, H - 2, OffP(soft, -36));
    line(hDC(), W - 3, 3, W - 3, H - 3, OffP(soft, -24));
    line(hDC(), 2, 1, W - 2, 1, OffP(soft, 16));
    line(hDC(), 1, 2, W - 2, 2, OffP(soft, 10));
    line(hDC(), 1, 2, 1, H - 2, OffP(soft, -5));
    line(hDC(), 2, 3, 2, H - 3, OffP(soft, -10));
  }
}

// The disabled glossy face is flat, with no row shading and no glow.
void ctlAButton::paintGlossyDisabled() {
  const int W = ClientWidth_, H = ClientHeight_;
  const COLORREF soft = colors_.SoftFaceColor;
  fill(hDC(), 0, 0, W, H, OffP(soft, -24));
  PaintCaption(CaptionMode::GlossyGreyed);
  frame(hDC(), 0, 0, W, H, OffP(soft, -84));
  setCornerPixels(OffP(soft, -72));
}

// The four pixels diagonally inside the outline's corners.
void ctlAButton::setCornerPixels(COLORREF colour) {
  const int W = ClientWidth_, H = ClientHeight_;
  for (POINT p : {POINT{1, 1}, POINT{1, H - 2}, POINT{W - 2, 1}, POINT{W - 2, H - 2}})
    SetPixelV(hDC(), p.x, p.y, colour);
}

void ctlAButton::paintRounded(Look look) {
  if (look == Look::Down) {
    paintRoundedDown();
    return;
  }
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  // Up and disabled share one drawing; only the caption mode differs between them.
  fill(hDC(), 1, 1, W - 2, H - 2, c.LightColor);
  PaintCaption(captionModeFor(look, CaptionMode::Embossed));
  frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
  setCornerPixels(c.DarkShadowColor);
  line(hDC(), 1, 2, 2, 0, c.FaceColor);
  line(hDC(), 3, 2, W - 3, 2, c.HighlightColor);
  line(hDC(), 2, 2, 2, H - 3, c.HighlightColor);
  SetPixelV(hDC(), 3, 3, c.HighlightColor);
  line(hDC(), W - 3, 1, W - 3, H - 3, c.FaceColor);
  line(hDC(), 1, H - 3, W - 3, H - 3, c.FaceColor);
  SetPixelV(hDC(), W - 4, H - 4, c.FaceColor);
  line(hDC(), W - 2, 2, W - 2, H - 2, c.ShadowColor);
  line(hDC(), 2, H - 2, W - 2, H - 2, c.ShadowColor);
  SetPixelV(hDC(), W - 3, H - 3, c.ShadowColor);
}

void ctlAButton::paintRoundedDown() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  const COLORREF s = c.ShadowColor;
  fill(hDC(), 1, 1, W - 2, H - 2, Off(s, -16));
  // The caption's effect copies take the pressed face as their base.
  colors_.SoftFaceColor = Off(s, -16);
  // PaintCaptionEffect reads SoftFaceColor for Rounded, so it holds the pressed face during this
  // call; the next line gives it FaceColor moved by 48.
  PaintCaption(CaptionMode::Pressed);
  colors_.SoftFaceColor = Off(c.FaceColor, 48);
  frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
  frame(hDC(), 1, 1, W - 2, H - 2, Off(s, -64));
  frame(hDC(), 2, 2, W - 4, H - 4, Off(s, -32));
  SetPixelV(hDC(), 2, 2, Off(s, -64));
  SetPixelV(hDC(), 3, 3, Off(s, -32));
  setCornerPixels(c.DarkShadowColor);
  line(hDC(), W - 3, 1, W - 3, H - 3, s);
  line(hDC(), 1, H - 3, W - 2, H - 3, s);
  SetPixelV(hDC(), W - 4, H - 4, s);
  line(hDC(), W - 2, 3, W - 2, H - 2, Off(s, -16));
  line(hDC(), 3, H - 2, W - 2, H - 2, Off(s, -16));
  line(hDC(), W - 2, H - 3, W - 4, H - 1, Off(s, -32));
  SetPixelV(hDC(), 2, H - 2, Off(s, -32));
  SetPixelV(hDC(), W - 2, 2, Off(s, -32));
}

// Disabled returns early with only a grey caption and a shadow frame; the focus frame at the end
// is drawn only for up and down.
void ctlAButton::paintLightened(Look look) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  switch (look) {
    case Look::Disabled:
      PaintCaption(CaptionMode::Greyed);
      frame(hDC(), 0, 0, W, H, c.ShadowColor);
      return;
    case Look::Down:
      fill(hDC(), 1, 1, W - 2, H - 2, Off(c.ShadowColor, 16));
      frame(hDC(), 0, 0, W - 1, H - 1, Off(c.ShadowColor, -26));
      line(hDC(), W - 1, 1, W - 1, H, c.HighlightColor);
      line(hDC(), 1, H - 1, W - 1, H - 1, c.HighlightColor);
      drawCaptionText(CaptionRect_, c.TextOverColor);  // in place and without effect copies
      break;
    case Look::Up:
      fill(hDC(), 1, 1, W - 1, H - 1, Off(c.FaceColor, 12));
      PaintCaption(hoverMode());
      frame(hDC(), 1, 1, W - 1, H - 1, c.HighlightColor);
      frame(hDC(), 0, 0, W - 1, H - 1, Off(c.ShadowColor, -26));
      SetPixelV(hDC(), 1, H - 2, Off(c.ShadowColor, 26));
      SetPixelV(hDC(), W - 2, 1, Off(c.ShadowColor, 26));
      break;
  }
  // The focus frame surrounds the caption, not the face, and uses the caption's measured size: a
  // caption at {30,7,70,23}, 40 by 16, gets a frame 44 by 18 from (28,6).
  if (HasFocus_ && ShowFocusRect_)
    frame(hDC(), CaptionRect_.left - 2, CaptionRect_.top - 1, CaptionWidth_ + 4, CaptionHeight_ + 2, kLightenedFocus);
}

void ctlAButton::paintShaded(Look look) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  if (look == Look::Down) {
    fill(hDC(), 1, 1, W, H, Off(c.FaceColor, -9));
    frame(hDC(), 0, 0, W, H, Off(c.ShadowColor, -48));
    line(hDC(), 2, H - 2, W - 2, H - 2, c.HighlightColor);
    line(hDC(), W - 2, 2, W - 2, H - 1, c.HighlightColor);
    PaintCaption(CaptionMode::ShadedPressed);
    PaintFocusRect();
    return;
  }
  const bool disabled = look == Look::Disabled;
  // Under the pointer the face is flat LightColor; otherwise, and whenever disabled, the rows
  // darken from the highlight by up to 58.
  if (PointerOver_ && !disabled) {
    fill(hDC(), 0, 0, W, H, c.LightColor);
  } else {
    for (int i = 1; i <= H; ++i) line(hDC(), 0, i, W, i, Off(c.HighlightColor, shade(58, H, i)));
  }
  if (disabled) {
    paintShadedOutline();
    PaintCaption(CaptionMode::ShadedGreyed);
    return;
  }
  // RefreshEnabled_ is cleared around the font change, so any repaint it asks for returns at once
  // instead of running inside this one; the previous bold setting is then restored.
  if (isDefault()) {
    // The default button's caption is bold for this painting only.
    RefreshEnabled_ = false;
    const bool bold = FontBold();
    setFontBold(true);
    PaintCaption(hoverMode());
    setFontBold(bold);
    RefreshEnabled_ = true;
  } else {
    PaintCaption(hoverMode());
  }
  paintShadedOutline();
  PaintFocusRect();
}

// A dark outer frame, a frame slightly darker than the face inside it, and a two-pixel highlight
// band along the inner top and left edges.
void ctlAButton::paintShadedOutline() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  frame(hDC(), 0, 0, W, H, Off(c.ShadowColor, -50));
  frame(hDC(), 1, 1, W - 2, H - 2, Off(c.FaceColor, -9));
  fill(hDC(), 2, 2, W - 4, 2, c.HighlightColor);
  fill(hDC(), 2, 4, 2, H - 6, c.HighlightColor);
}
