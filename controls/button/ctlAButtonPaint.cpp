// The button's colour set and the painting of its face, frames and bevels per style.
#include "ButtonGradient.h"
#include "ctlAButton.h"

#include "platform/drawing/Blit.h"
#include "platform/drawing/Shapes.h"

#include <cmath>

using namespace platform;

namespace {

void fill(HDC dc, int x, int y, int w, int h, COLORREF c) { FillRect(dc, {x, y, x + w, y + h}, CreateSolidBrush(c)); }
void frame(HDC dc, int x, int y, int w, int h, COLORREF c) { FrameRect(dc, {x, y, x + w, y + h}, CreateSolidBrush(c)); }

// A line through the given points in one pen; each end point is left for the next segment.
void line(HDC dc, COLORREF c, std::initializer_list<POINT> points) {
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
  const float quotient = float(amount) / float(h);
  return int(std::nearbyint(-(quotient * float(i))));
}

}  // namespace

COLORREF ctlAButton::Off(COLORREF c, int n) const { return button::OffsetColor(c, n, false, SoftBevel_); }
COLORREF ctlAButton::OffP(COLORREF c, int n) const { return button::OffsetColor(c, n, true, SoftBevel_); }

void ctlAButton::ComputeColorSet() {
  button::ColorInputs in;
  in.ColorScheme = ColorScheme_;
  in.ButtonType = ButtonType_;
  in.SoftBevel = SoftBevel_;
  in.BackColor = BackColor_;
  in.ForeColor = ForeColor_;
  in.ForeOver = ForeOver_;
  in.MaskColor = MaskColor_;
  if (ColorScheme_ == 4) in.hasParentColors = parentColors(in.parentBack, in.parentText);
  colors_ = button::ComputeColorSet(in, colors_);
}

void ctlAButton::PaintButton(std::uint8_t state, bool forced) {
  if (CheckBoxBehaviour_ && value_) state = StateDown;
  if (!forced && state == LastDrawnState_ && Caption_ == LastDrawnCaption_) return;
  if (!RefreshEnabled_ || ClientHeight_ == 0) return;
  LastDrawnState_ = state;
  LastDrawnCaption_ = Caption_;
  Cls();
  const bool hoverScheme = ColorScheme_ == 2 && PointerOver_;
  const OLE_COLOR keptBack = BackColor_;
  if (hoverScheme) {
    BackColor_ = BackOver_;
    ComputeColorSet();
  }
  fill(hDC(), 0, 0, ClientWidth_, ClientHeight_, colors_.FaceColor);
  if (!Enabled_) {
    paintStyleDisabled();
    PaintPicture(kPictureDisabled);
  } else if (state == StateDown) {
    paintStyleDown();
    PaintPicture(StateDown);
  } else {
    paintStyleUp();
    PaintPicture(StateUp);
  }
  if (hoverScheme) {
    BackColor_ = keptBack;
    ComputeColorSet();
  }
  invalidate();
}

void ctlAButton::PaintBevel(COLORREF c1, COLORREF c2, COLORREF c3, COLORREF c4, int inset, bool isDouble) {
  const int k = inset, x = ClientWidth_ - 1 - inset, y = ClientHeight_ - 1 - inset;
  line(hDC(), c1, {{k, y}, {k, k}, {x, k}});
  line(hDC(), c2, {{x, k}, {x, y}, {k - 1, y}});
  if (!isDouble) return;
  line(hDC(), c3, {{k + 1, y - 1}, {k + 1, k + 1}, {x - 1, k + 1}});
  line(hDC(), c4, {{x - 1, k + 1}, {x - 1, y - 1}, {k, y - 1}});
}

void ctlAButton::PaintOval(COLORREF pen, COLORREF fillColour) {
  HPEN previousPen = SelectObject(hDC(), CreatePen(PS_SOLID, 2, pen));
  HBRUSH previousBrush = SelectObject(hDC(), CreateSolidBrush(fillColour));
  Ellipse(hDC(), 0, 0, ClientWidth_, ClientHeight_);
  SelectObject(hDC(), previousPen);
  SelectObject(hDC(), previousBrush);
}

void ctlAButton::PaintFocusRect() {
  if (!ShowFocusRect_ || !HasFocus_) return;
  SetTextColor(hDC(), colors_.TextColor);
  DrawFocusRect(hDC(), FocusRect_);
}

void ctlAButton::copyBackground() {
  if (BackgroundSurface_) BitBlt(hDC(), 0, 0, ClientWidth_, ClientHeight_, BackgroundSurface_, 0, 0, SRCCOPY);
}

void ctlAButton::paintStyleUp() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  switch (ButtonType_) {
    case 1:
      PaintCaption(hoverMode());
      PaintBevel(c.HighlightColor, c.ShadowColor, c.HighlightColor, c.ShadowColor, 1, true);
      frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
      PaintFocusRect();
      break;
    case 2:
      PaintCaption(hoverMode());
      if (isDefault() && ShowFocusRect_) {
        PaintBevel(c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 1, true);
        PaintFocusRect();
        frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
      } else {
        PaintBevel(c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 0, true);
      }
      break;
    case 3: paintStyle3(false); break;
    case 4: paintStyle4(false); break;
    case 5: paintStyle5(false); break;
    case 6:
      PaintCaption(hoverMode());
      PaintBevel(Off(c.LightColor, 8), c.ShadowColor, Off(c.LightColor, 8), c.ShadowColor, 0, true);
      PaintFocusRect();
      break;
    case 7:
      PaintCaption(hoverMode());
      PaintBevel(c.HighlightColor, c.ShadowColor, 0, 0, 0, false);
      PaintFocusRect();
      break;
    case 8:
      PaintCaption(hoverMode());
      if (PointerOver_) PaintBevel(c.HighlightColor, c.ShadowColor, 0, 0, 0, false);
      PaintFocusRect();
      break;
    case 9: paintStyle9Up(); break;
    case 11:
      copyBackground();
      PaintCaption(hoverMode());
      PaintFocusRect();
      break;
    case 12:
      PaintCaption(hoverMode());
      if (PointerOver_) PaintBevel(c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 0, true);
      PaintFocusRect();
      break;
    case 13:
      PaintOval(PointerOver_ ? c.ShadowColor : c.FaceColor, c.FaceColor);
      PaintCaption(hoverMode());
      break;
    case 14: paintStyle14(false, false); break;
    default: break;
  }
}

void ctlAButton::paintStyleDown() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  switch (ButtonType_) {
    case 1:
      PaintCaption(2);
      PaintBevel(c.ShadowColor, c.HighlightColor, c.ShadowColor, c.HighlightColor, 1, true);
      frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
      PaintFocusRect();
      break;
    case 2:
      PaintCaption(2);
      if (ShowFocusRect_ && isDefault()) {
        frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
        frame(hDC(), 1, 1, W - 2, H - 2, c.ShadowColor);
        PaintFocusRect();
      } else {
        PaintBevel(c.DarkShadowColor, c.HighlightColor, c.ShadowColor, c.LightColor, 0, true);
      }
      break;
    case 3: paintStyle3(true); break;
    case 4: paintStyle4Down(); break;
    case 5: paintStyle5(true); break;
    case 6:
      PaintCaption(2);
      PaintBevel(c.ShadowColor, Off(c.LightColor, 8), c.ShadowColor, Off(c.LightColor, 8), 0, true);
      PaintFocusRect();
      break;
    case 7:
    case 8:
      PaintCaption(2);
      PaintBevel(c.ShadowColor, c.HighlightColor, 0, 0, 0, false);
      PaintFocusRect();
      break;
    case 9: paintStyle9Down(); break;
    case 11:
      copyBackground();
      PaintCaption(2);
      PaintFocusRect();
      break;
    case 12:
      PaintCaption(2);
      PaintBevel(c.DarkShadowColor, c.HighlightColor, c.ShadowColor, c.LightColor, 0, true);
      PaintFocusRect();
      break;
    case 13:
      PaintOval(c.DarkShadowColor, Off(c.FaceColor, -32));
      PaintCaption(2);
      break;
    case 14: paintStyle14(true, false); break;
    default: break;
  }
}

void ctlAButton::paintStyleDisabled() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  switch (ButtonType_) {
    case 1:
      PaintCaption(3);
      PaintBevel(c.HighlightColor, c.ShadowColor, c.HighlightColor, c.ShadowColor, 1, true);
      frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
      break;
    case 2:
      PaintCaption(3);
      PaintBevel(c.HighlightColor, c.DarkShadowColor, c.LightColor, c.ShadowColor, 0, true);
      break;
    case 3: paintStyle3Disabled(); break;
    case 4: paintStyle4(true); break;
    case 5:
      PaintCaption(4);
      frame(hDC(), 0, 0, W, H, c.ShadowColor);
      break;
    case 6:
      PaintCaption(4);
      PaintBevel(Off(c.LightColor, 8), c.ShadowColor, Off(c.LightColor, 8), c.ShadowColor, 0, true);
      break;
    case 7:
      PaintCaption(3);
      PaintBevel(c.HighlightColor, c.ShadowColor, 0, 0, 0, false);
      break;
    case 8:
    case 12:
    case 13:
      PaintCaption(3);
      break;
    case 9: PaintCaption(4); break;
    case 11:
      copyBackground();
      PaintCaption(3);
      break;
    case 14: paintStyle14(false, true); break;
    default: break;
  }
}

void ctlAButton::paintStyle3(bool down) {
  const int W = ClientWidth_, H = ClientHeight_;
  const COLORREF soft = colors_.SoftFaceColor;
  const COLORREF F = OffP(soft, -32);
  for (int i = 1; i <= H; ++i) {
    if (down)
      line(hDC(), 0, H - i, W, H - i, OffP(F, shade(25, H, i)));
    else
      line(hDC(), 0, i, W, i, OffP(soft, shade(25, H, i)));
  }
  PaintCaption(down ? 2 : hoverMode());
  frame(hDC(), 0, 0, W, H, RGB(0, 60, 115));
  for (POINT p : {POINT{1, 1}, POINT{1, H - 2}, POINT{W - 2, 1}, POINT{W - 2, H - 2}})
    SetPixelV(hDC(), p.x, p.y, RGB(16, 77, 123));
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
  const bool focus = !over && (HasFocus_ || isDefault()) && ShowFocusRect_;
  if (over || focus) {
    // Orange while the pointer is over it, blue for the focus or the default button.
    frame(hDC(), 1, 2, W - 2, H - 4, over ? RGB(255, 178, 49) : RGB(140, 174, 231));
    line(hDC(), 2, H - 2, W - 2, H - 2, over ? RGB(231, 150, 0) : RGB(107, 130, 239));
    line(hDC(), W - 3, 3, W - 3, H - 3, over ? RGB(255, 203, 107) : RGB(181, 209, 240));
    line(hDC(), 2, 1, W - 2, 1, over ? RGB(255, 243, 206) : RGB(206, 231, 255));
    line(hDC(), 1, 2, W - 1, 2, over ? RGB(255, 219, 140) : RGB(189, 215, 247));
    line(hDC(), 2, 3, 2, H - 3, over ? RGB(255, 203, 107) : RGB(181, 209, 240));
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

void ctlAButton::paintStyle3Disabled() {
  const int W = ClientWidth_, H = ClientHeight_;
  const COLORREF soft = colors_.SoftFaceColor;
  fill(hDC(), 0, 0, W, H, OffP(soft, -24));
  PaintCaption(5);
  frame(hDC(), 0, 0, W, H, OffP(soft, -84));
  for (POINT p : {POINT{1, 1}, POINT{1, H - 2}, POINT{W - 2, 1}, POINT{W - 2, H - 2}})
    SetPixelV(hDC(), p.x, p.y, OffP(soft, -72));
}

void ctlAButton::paintStyle4(bool disabled) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  fill(hDC(), 1, 1, W - 2, H - 2, c.LightColor);
  PaintCaption(disabled ? 3 : hoverMode());
  frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
  for (POINT p : {POINT{1, 1}, POINT{1, H - 2}, POINT{W - 2, 1}, POINT{W - 2, H - 2}})
    SetPixelV(hDC(), p.x, p.y, c.DarkShadowColor);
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

void ctlAButton::paintStyle4Down() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  const COLORREF s = c.ShadowColor;
  fill(hDC(), 1, 1, W - 2, H - 2, Off(s, -16));
  colors_.SoftFaceColor = Off(s, -16);
  PaintCaption(2);
  colors_.SoftFaceColor = Off(c.FaceColor, 48);
  frame(hDC(), 0, 0, W, H, c.DarkShadowColor);
  frame(hDC(), 1, 1, W - 2, H - 2, Off(s, -64));
  frame(hDC(), 2, 2, W - 4, H - 4, Off(s, -32));
  SetPixelV(hDC(), 2, 2, Off(s, -64));
  SetPixelV(hDC(), 3, 3, Off(s, -32));
  for (POINT p : {POINT{1, 1}, POINT{1, H - 2}, POINT{W - 2, 1}, POINT{W - 2, H - 2}})
    SetPixelV(hDC(), p.x, p.y, c.DarkShadowColor);
  line(hDC(), W - 3, 1, W - 3, H - 3, s);
  line(hDC(), 1, H - 3, W - 2, H - 3, s);
  SetPixelV(hDC(), W - 4, H - 4, s);
  line(hDC(), W - 2, 3, W - 2, H - 2, Off(s, -16));
  line(hDC(), 3, H - 2, W - 2, H - 2, Off(s, -16));
  line(hDC(), W - 2, H - 3, W - 4, H - 1, Off(s, -32));
  SetPixelV(hDC(), 2, H - 2, Off(s, -32));
  SetPixelV(hDC(), W - 2, 2, Off(s, -32));
}

void ctlAButton::paintStyle5(bool down) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  if (down) {
    fill(hDC(), 1, 1, W - 2, H - 2, Off(c.ShadowColor, 16));
    frame(hDC(), 0, 0, W - 1, H - 1, Off(c.ShadowColor, -26));
    line(hDC(), W - 1, 1, W - 1, H, c.HighlightColor);
    line(hDC(), 1, H - 1, W - 1, H - 1, c.HighlightColor);
    drawCaptionText(CaptionRect_, c.TextOverColor);
  } else {
    fill(hDC(), 1, 1, W - 1, H - 1, Off(c.FaceColor, 12));
    PaintCaption(hoverMode());
    frame(hDC(), 1, 1, W - 1, H - 1, c.HighlightColor);
    frame(hDC(), 0, 0, W - 1, H - 1, Off(c.ShadowColor, -26));
    SetPixelV(hDC(), 1, H - 2, Off(c.ShadowColor, 26));
    SetPixelV(hDC(), W - 2, 1, Off(c.ShadowColor, 26));
  }
  if (HasFocus_ && ShowFocusRect_)
    frame(hDC(), CaptionRect_.left - 2, CaptionRect_.top - 1, CaptionWidth_ + 4, CaptionHeight_ + 2, RGB(153, 153, 204));
}

void ctlAButton::paintStyle9Up() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  if (PointerOver_) {
    fill(hDC(), 1, 1, W, H, c.SelectionLightColor);
    PaintCaption(1);
    frame(hDC(), 0, 0, W, H, c.SelectionColor);
  } else {
    PaintGradientFace();
    PaintCaption(0);
  }
  PaintFocusRect();
}

void ctlAButton::paintStyle9Down() {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  if (PointerOver_)
    fill(hDC(), 0, 0, W, H, ColorScheme_ == 2 ? Off(c.SelectionLightColor, -32) : button::TintColor(c.SelectionColor, 128));
  PaintCaption(2);
  frame(hDC(), 0, 0, W, H, c.SelectionColor);
  PaintFocusRect();
}

void ctlAButton::PaintGradientFace() {
  if (GradientDir_ == 0) return;
  COLORREF a = 0, b = 0;
  button::plainColor(GradColor2_, a);
  button::plainColor(GradColor1_, b);
  const int w = ClientWidth_, h = ClientHeight_;
  auto r = [](double v) { return int(std::nearbyint(v)); };
  if (GradientDir_ == 2) {
    button::FillLinearGradient(hDC(), 0, 0, r(w / 2.0), h, a, b, 1);
    button::FillLinearGradient(hDC(), r(w / 2.0 - 1), 0, r(w / 2.0), h, b, a, 1);
  } else if (GradientDir_ == 4) {
    button::FillLinearGradient(hDC(), 0, 0, w, r(h / 2.0), a, b, 3);
    button::FillLinearGradient(hDC(), 0, r(h / 2.0 - 1), w, r(h / 2.0 + 1), b, a, 3);
  } else {
    button::FillLinearGradient(hDC(), 0, 0, w, h, a, b, GradientDir_);
  }
}

void ctlAButton::paintStyle14(bool down, bool disabled) {
  const button::ColorSet& c = colors_;
  const int W = ClientWidth_, H = ClientHeight_;
  if (down) {
    fill(hDC(), 1, 1, W, H, Off(c.FaceColor, -9));
    frame(hDC(), 0, 0, W, H, Off(c.ShadowColor, -48));
    line(hDC(), 2, H - 2, W - 2, H - 2, c.HighlightColor);
    line(hDC(), W - 2, 2, W - 2, H - 1, c.HighlightColor);
    PaintCaption(7);
    PaintFocusRect();
    return;
  }
  if (PointerOver_ && !disabled) {
    fill(hDC(), 0, 0, W, H, c.LightColor);
  } else {
    for (int i = 1; i <= H; ++i) line(hDC(), 0, i, W, i, Off(c.HighlightColor, shade(58, H, i)));
  }
  if (disabled) {
    frame(hDC(), 0, 0, W, H, Off(c.ShadowColor, -50));
    frame(hDC(), 1, 1, W - 2, H - 2, Off(c.FaceColor, -9));
    fill(hDC(), 2, 2, W - 4, 2, c.HighlightColor);
    fill(hDC(), 2, 4, 2, H - 6, c.HighlightColor);
    PaintCaption(6);
    return;
  }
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
  frame(hDC(), 0, 0, W, H, Off(c.ShadowColor, -50));
  frame(hDC(), 1, 1, W - 2, H - 2, Off(c.FaceColor, -9));
  fill(hDC(), 2, 2, W - 4, 2, c.HighlightColor);
  fill(hDC(), 2, 4, 2, H - 6, c.HighlightColor);
  PaintFocusRect();
}
