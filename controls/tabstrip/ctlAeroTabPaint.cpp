// SPDX-License-Identifier: MIT
// Drawing: the page, the tabs in both styles, captions, pictures, the focus rectangle and the
// control boxes, all on the retained surface.
#include "ctlAeroTab.h"

#include "TabColors.h"

#include "platform/Rounding.h"
#include "platform/drawing/Blit.h"
#include "platform/drawing/Shapes.h"
#include "platform/drawing/SystemColors.h"
#include "platform/drawing/Text.h"

#include <algorithm>

using namespace platform;
using tabstrip::LightenColor;
using platform::roundEven;
using tabstrip::TabInfo;

namespace {

constexpr OLE_COLOR kWhite = RGB(255, 255, 255);

}  // namespace

COLORREF ctlAeroTab::GetRGBFromOLE(OLE_COLOR lOleColor) const {
  return plainColorOrBlack(lOleColor);
}

// IsBusy_ guards re-entry: setters called during drawing reach here and return without drawing
// again.
void ctlAeroTab::Refresh() {
  if (IsBusy_) return;
  IsBusy_ = true;
  if (!IsInitialised_) {
    IsInitialised_ = true;
    // Initialisation is also marked in design mode, just without the event.
    if (!designMode() && events.AfterCompleteInit) events.AfterCompleteInit();
  }
  // Until the strip is shown nothing of it can be seen, and showing it refreshes it: the settings
  // and captions set while its form loads need no drawing of their own.
  if (isVisible()) RedrawAll();
  IsBusy_ = false;
}

void ctlAeroTab::RedrawAll() {
  // Clears the surface, then draws the page and the tabs over it, in that order.
  Cls();
  DrawBackground();
  DrawTabs();
}

void ctlAeroTab::DrawBackground() {
  UpdateCachedValues();
  if (TabStyle_ == tabstrip::TabbedDialog)
    DrawBackgroundTabbedDialog();
  else if (TabStyle_ == tabstrip::PropertyPages)
    DrawBackgroundPropertyPages();
}

// A tab looks enabled only when the whole control and that tab are enabled and the index is inside
// the list.
bool ctlAeroTab::tabLooksEnabled(int i) const { return Enabled() && validIndex(i) && Tabs_[std::size_t(i)].IsEnabled; }

void ctlAeroTab::DrawBackgroundTabbedDialog() {
  // The surface is cleared once in the old back colour, then again after the page colour is set.
  Cls();
  int active = ActiveTab_;
  const bool pageEnabled = Enabled() && GetTabInfo(active).IsEnabled;
  // The page takes the active tab's end colour, which is also the bottom row of the active tab's
  // gradient, so the active tab runs into its page.
  setBackColor(pageEnabled ? ActiveTabBackEndColor_ : DisabledTabBackColor_);
  Cls();  // the whole surface takes the page colour
  const int H = StripHeight();
  // Draws the left, right and bottom borders; the top edge comes from the tab strip.
  DrawLine(0, H, 0, SH_ - 1, OuterBorderColor_);
  DrawLine(SW_ - 1, H, SW_ - 1, SH_ - 1, OuterBorderColor_);
  DrawLine(0, SH_ - 1, SW_, SH_ - 1, OuterBorderColor_);
}

void ctlAeroTab::DrawTabs() {
  UpdateCachedValues();
  if (TabStyle_ == tabstrip::TabbedDialog)
    DrawTabsTabbedDialog();
  else if (TabStyle_ == tabstrip::PropertyPages)
    DrawTabsPropertyPages();
  // Draws each box in the look that matches its tab's enablement.
  if (UseControlBox_) DrawControlBox(tabstrip::BoxLook::Normal, tabstrip::kEveryTab);
  // A redraw while the button holds a box down (the window's activation by that very click
  // comes after the press) keeps the box pressed.
  if (UseControlBox_ && PressedBox_ >= 0 && PressedBox_ < int(Tabs_.size()))
    DrawControlBox(tabstrip::BoxLook::PressedOrDisabled, PressedBox_);
  // One invalidate covers the whole pass.
  invalidate();
}

// --- Primitives --------------------------------------------------------------------------------

void ctlAeroTab::DrawLine(int x1, int y1, int x2, int y2, OLE_COLOR color) {
  // Creates a pen for each call, then deselects and deletes it before returning.
  HPEN pen = CreatePen(PS_SOLID, 1, GetRGBFromOLE(color));
  HPEN previous = SelectObject(hDC(), pen);
  MoveToEx(hDC(), x1, y1);
  LineTo(hDC(), x2, y2);
  SelectObject(hDC(), previous);
  DeleteObject(pen);
}

void ctlAeroTab::FillSolid(int x, int y, int w, int h, OLE_COLOR color) {
  RECT rc;
  SetRect(rc, x, y, x + w, y + h);
  HBRUSH brush = CreateSolidBrush(GetRGBFromOLE(color));
  FillRect(hDC(), rc, brush);
  DeleteObject(brush);
}

void ctlAeroTab::FillGradient(const RECT& rc, OLE_COLOR startColor, OLE_COLOR endColor) {
  const COLORREF from = GetRGBFromOLE(startColor);
  const COLORREF to = GetRGBFromOLE(endColor);
  // There is one step per row: going from 0 to 100 in red over a span of 10 gives steps of 10, so
  // rows top to top + 10 get 0, 10, ... 100 and the bottom row is the end colour.
  const int span = rc.bottom - rc.top;
  if (span == 0) return;  // no height to spread the steps over
  const float stepR = float(GetRValue(to) - GetRValue(from)) / float(span);
  const float stepG = float(GetGValue(to) - GetGValue(from)) / float(span);
  const float stepB = float(GetBValue(to) - GetBValue(from)) / float(span);
  float r = float(GetRValue(from));
  float g = float(GetGValue(from));
  float b = float(GetBValue(from));
  // Both ends are included, so span + 1 lines are drawn; a negative span draws none.
  for (int y = rc.top; y <= rc.bottom; ++y) {
    DrawLine(rc.left, y, rc.right, y, RGB(roundEven(r), roundEven(g), roundEven(b)));
    r += stepR;
    g += stepG;
    b += stepB;
  }
}

// A tab's face: the active gradient or the inactive bands while the tab is enabled, flat in the
// disabled colour otherwise.
void ctlAeroTab::fillTabFace(const RECT& rc, bool active, bool enabled) {
  // A disabled tab uses a gradient with equal ends, which draws flat.
  if (!enabled)
    FillGradient(rc, DisabledTabBackColor_, DisabledTabBackColor_);
  else if (active)
    FillGradient(rc, ActiveTabBackStartColor_, ActiveTabBackEndColor_);
  else
    FillTwoBands(rc);
}

// The raised sides of an inactive tab: a line in the border colour with a white one inside it.
void ctlAeroTab::drawRaisedTop(int l, int t, int r) {
  DrawLine(l, t, r, t, OuterBorderColor_);
  // The white line is inset one pixel on each side.
  DrawLine(l + 1, t + 1, r - 1, t + 1, kWhite);
}

void ctlAeroTab::drawRaisedLeft(int l, int t, int b) {
  DrawLine(l, t, l, b + 1, OuterBorderColor_);
  DrawLine(l + 1, t + 1, l + 1, b, kWhite);
}

// The white line ends at `whiteEnd` (excluded).
void ctlAeroTab::drawRaisedRight(int r, int t, int b, int whiteEnd) {
  DrawLine(r, t, r, b, OuterBorderColor_);
  DrawLine(r - 1, t + 1, r - 1, whiteEnd, kWhite);
}

// The caption's font and colour for an active or inactive, enabled or disabled tab.
void ctlAeroTab::selectCaptionLook(bool active, bool enabled) {
  UserControl::setFont(active ? ActiveTabFont_ : InActiveTabFont_);
  // A disabled tab's caption takes the disabled colour, whether the tab is active or not.
  setForeColor(!enabled ? DisabledTabForeColor_ : active ? ActiveTabForeColor_ : InActiveTabForeColor_);
}

// The inactive look: a light band above, a darker one below.
void ctlAeroTab::FillTwoBands(const RECT& rc) {
  // A height of 20 gives h2 10: the upper band covers rows top + 1 to top + 11 and the lower band
  // top + 11 to the bottom, overdrawing the shared row. The top row is left for the border line.
  const int h2 = (rc.bottom - rc.top) / 2;
  // Each band runs from a lightened form of its colour down to that colour itself.
  FillGradient({rc.left, rc.top + 1, rc.right, rc.top + h2 + 1}, LightenColor(InActiveTabBackStartColor_, 100),
               InActiveTabBackStartColor_);
  FillGradient({rc.left, rc.top + h2 + 1, rc.right, rc.bottom}, LightenColor(InActiveTabBackEndColor_, 70),
               InActiveTabBackEndColor_);
}

void ctlAeroTab::DrawImage(HDC lDestHDC, const HBITMAP& lhBmp, COLORREF lTransColor, int iLeft, int iTop, int iWidth,
                           int iHeight) {
  // Does nothing without a target or a bitmap.
  if (!lDestHDC || !lhBmp) return;
  MemoryDC source;
  HBITMAP previous = SelectObject(source, lhBmp);
  // The whole source bitmap is stretched into the box.
  TransparentBlt(lDestHDC, std::int16_t(iLeft), std::int16_t(iTop), std::int16_t(iWidth), std::int16_t(iHeight), source,
                 0, 0, lhBmp->width(), lhBmp->height(), lTransColor);
  SelectObject(source, previous);
}

void ctlAeroTab::PaintPictureAt(const HPICTURE& picture, int x, int y, int w, int h) {
  if (!picture) return;
  // A size of -1 means the picture's own pixel size.
  picture->Render(hDC(), x, y, w == -1 ? picture->pixelWidth() : w, h == -1 ? picture->pixelHeight() : h);
}

void ctlAeroTab::DrawTabPicture(const HPICTURE& picture, int x, int y, int e) {
  if (!picture) return;
  // Only bitmaps honour the mask colour, and any other picture is rendered directly; both fill a
  // square e by e.
  if (picture->Type() == PICTYPE_BITMAP && UseMaskColor_)
    DrawImage(hDC(), picture->bitmapHandle(), GetRGBFromOLE(MaskColor()), x, y, e, e);
  else
    PaintPictureAt(picture, x, y, e, e);
}

// --- Captions ----------------------------------------------------------------------------------

// Measures the caption in the current font from `cr` and centres the measured box on the tab.
RECT ctlAeroTab::CenteredCaptionRect(const QString& caption, const RECT& tabRect, RECT cr) {
  // Measuring in the current font extends measured's right and bottom to the text's far edges.
  // Because these include cr.left and cr.top, the formula centres the text on the tab: a caption
  // 41 by 15 on tab {100, 0, 200, 20} with cr {103, 3, 198, 20} measures to right 144, bottom 18,
  // and gives {130, 4, 173, 20}.
  RECT measured = cr;
  DrawText(hDC(), caption, measured, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
  const int mr = measured.right;
  const int mb = measured.bottom;
  RECT out;
  out.left = roundEven(cr.left - 1 + tabRect.right / 2.0 - mr / 2.0);
  out.right = out.left + (mr - cr.left) + 2;
  out.top = roundEven(cr.top + tabRect.bottom / 2.0 - mb / 2.0);
  out.bottom = out.top + (mb - cr.top + 1);
  return out;
}

void ctlAeroTab::drawCaption(const QString& caption, RECT cr, unsigned format) {
  // A transparent background lets the face's gradient show behind the text.
  SetBkMode(hDC(), TRANSPARENT);
  DrawText(hDC(), caption, cr, format);
}

RECT ctlAeroTab::CaptionBoxAboveBottom(const QString& caption, RECT cr) {
  // A caption line taller than its box (an inactive tab's) would lose its access-key underline
  // below the box: its box grows upward instead, so that the line ends at the box's bottom.
  RECT line = cr;
  DrawText(hDC(), caption, line, DT_CALCRECT | DT_SINGLELINE);
  const int height = line.bottom - line.top;
  if (height > cr.bottom - cr.top) cr.top = cr.bottom - height;
  return cr;
}

// --- Style TabbedDialog ------------------------------------------------------------------------

void ctlAeroTab::DrawTabsTabbedDialog() {
  LayoutTabs();
  const int H = StripHeight();
  // The strip's background is filled first, then each tab is drawn over it.
  FillSolid(0, 0, SW_, H, TabStripBackColor_);
  for (int i = 0; i < int(Tabs_.size()); ++i) DrawTabTabbedDialog(i);
  // Short border stubs go below the strip at both sides, from H + 1 to H + 4.
  DrawLine(0, H + 1, 0, H + 4, OuterBorderColor_);
  DrawLine(SW_ - 1, H + 1, SW_ - 1, H + 4, OuterBorderColor_);
}

void ctlAeroTab::DrawTabTabbedDialog(int i) {
  int index = i;
  const TabInfo tab = GetTabInfo(index);
  const int l = tab.TabRect.left, t = tab.TabRect.top, r = tab.TabRect.right, b = tab.TabRect.bottom;
  const bool on = tabLooksEnabled(i);
  const bool active = i == ActiveTab_;
  fillTabFace(tab.TabRect, active, on);
  if (active) {
    // The active tab draws its top and both sides but no bottom line, which opens it onto the
    // page.
    DrawLine(l, t, r, t, OuterBorderColor_);
    DrawLine(r, t, r, b + 1, OuterBorderColor_);
    DrawLine(l, t, l, b + 1, OuterBorderColor_);
  } else {
    drawRaisedTop(l, t, r);
    drawRaisedRight(r, t, b, b);
    // Inactive tabs close their bottom edge, which separates them from the page.
    DrawLine(l, b, r + 1, b, OuterBorderColor_);
    drawRaisedLeft(l, t, b);
  }
  // Font and colour are set before measuring, because the measure uses the current font.
  selectCaptionLook(active, on);

  // The caption box is inset 3 pixels at the left and top and 2 at the right.
  RECT cr = {l + 3, t + 3, r - 2, b};
  int e = IconSize_;
  // The picture is capped at the caption box's height plus one: a 32-pixel icon in a cr from 3 to
  // 20 gets e 18.
  if (cr.bottom + 1 < cr.top + e) e = cr.bottom - cr.top + 1;
  // Top of the picture, centred vertically in the caption box.
  const int py = cr.top + roundEven((cr.bottom - cr.top - e) / 2.0);
  int leftBefore = 0, rightBefore = 0;
  if (tab.Picture) {
    switch (PictureAlign_) {
      case tabstrip::PictureAtLeftEdge:
        // The active tab's picture sits one pixel further in and up, but never above cr.top.
        if (active)
          DrawTabPicture(tab.Picture, cr.left + 1, std::max(cr.top, py - 1), e);
        else
          DrawTabPicture(tab.Picture, cr.left, py, e);
        break;
      case tabstrip::PictureAtRightEdge:
        if (active)
          DrawTabPicture(tab.Picture, cr.right - e - 1, std::max(cr.top, py - 1), e);
        else
          DrawTabPicture(tab.Picture, cr.right - e, py, e);
        break;
      // Pictures placed before or after the caption wait for the centred caption box; only the box
      // edge is kept here.
      case tabstrip::PictureBeforeCaption: leftBefore = cr.left; break;
      case tabstrip::PictureAfterCaption: rightBefore = cr.right; break;
      default: break;
    }
  }
  cr = CenteredCaptionRect(tab.CaptionText, tab.TabRect, cr);
  if (tab.Picture && PictureAlign_ == tabstrip::PictureBeforeCaption)
    DrawTabPicture(tab.Picture, std::max(leftBefore, cr.left - e - 1), py, e);
  if (tab.Picture && PictureAlign_ == tabstrip::PictureAfterCaption)
    DrawTabPicture(tab.Picture, rightBefore < cr.right + e + 1 ? rightBefore - e : cr.right + 1, py, e);
  drawCaption(tab.CaptionText, cr, DT_SINGLELINE | DT_CENTER);
  // The focus rectangle is drawn only at run time, and only on the active tab when it has focus.
  if (!designMode() && active && HasFocus_ && ShowFocusRect_) DrawFocusRect(hDC(), cr);
}

// --- Style PropertyPages -----------------------------------------------------------------------

void ctlAeroTab::DrawTabsPropertyPages() {
  LayoutTabs();
  FillSolid(0, 0, SW_, StripHeight(), TabStripBackColor_);
  for (int i = 0; i < int(Tabs_.size()); ++i) DrawTabPropertyPages(i);
  int last = int(Tabs_.size()) - 1;
  const TabInfo tab = GetTabInfo(last);
  // The strip's bottom line runs on from the last tab's right edge to the surface's right edge.
  DrawLine(tab.TabRect.right, tab.TabRect.bottom, SW_, tab.TabRect.bottom, OuterBorderColor_);
}

void ctlAeroTab::DrawTabPropertyPages(int i) {
  int index = i;
  const TabInfo tab = GetTabInfo(index);
  const int l = tab.TabRect.left, t = tab.TabRect.top, r = tab.TabRect.right, b = tab.TabRect.bottom;
  const bool on = tabLooksEnabled(i);
  const bool active = i == ActiveTab_;
  const OLE_COLOR outer = OuterBorderColor_;
  fillTabFace(tab.TabRect, active, on);
  if (active) {
    DrawLine(l, t, r, t, outer);
    // The active tab's right side is drawn one pixel in, at r - 1.
    DrawLine(r - 1, t, r - 1, b + 1, outer);
    DrawLine(l, t, l, b + 1, outer);
  } else {
    // A neighbour of the active tab leaves out the side it shares with it, unless the active tab
    // is the lower one.
    const bool leftOfActive = i + 1 == ActiveTab_;
    const bool rightOfActive = i == ActiveTab_ + 1;
    if (ActiveTabHeight_ < InActiveTabHeight_) {
      if (leftOfActive) DrawLine(r - 1, t, r - 1, b + 1, outer);
      if (rightOfActive) DrawLine(l, t, l, b + 1, outer);
    }
    drawRaisedTop(l, t, r);
    if (!leftOfActive) drawRaisedRight(r, t, b, b - 1);
    DrawLine(l, b, r + 1, b, outer);
    if (!rightOfActive) drawRaisedLeft(l, t, b);
  }
  selectCaptionLook(active, on);
  // The first tab's bottom line reaches 2 pixels further left, over the gap an inactive first tab
  // leaves.
  if (i == 0) DrawLine(l - 2, b, l, b, outer);

  RECT cr = {l + 2, t + 4, r - 2, b};
  // The caption is shifted 2 pixels left to clear the close box.
  if (UseControlBox_) OffsetRect(cr, -2, 0);
  cr = CaptionBoxAboveBottom(tab.CaptionText, cr);
  constexpr unsigned kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
  if (!tab.Picture) {
    drawCaption(tab.CaptionText, cr, kCentred);
  } else {
    // Uses the same cap as the layout's picture width.
    const int e = std::min(IconSize_, StripHeight() - 2);
    const int py = cr.top + roundEven((cr.bottom - cr.top - e) / 2.0);
    if (PictureAlign_ == tabstrip::PictureAtLeftEdge || PictureAlign_ == tabstrip::PictureBeforeCaption) {
      DrawTabPicture(tab.Picture, cr.left + 2, py, e);
      // The caption starts past the picture.
      drawCaption(tab.CaptionText, {cr.left + e - 1, cr.top, cr.right, cr.bottom}, kCentred);
    } else if (PictureAlign_ == tabstrip::PictureAtRightEdge || PictureAlign_ == tabstrip::PictureAfterCaption) {
      DrawTabPicture(tab.Picture, cr.right - e - 2, py, e);
      // The caption ends e + 5 pixels before the box's right edge, clear of the picture.
      drawCaption(tab.CaptionText, {cr.left, cr.top, cr.right - (e + 5), cr.bottom}, kCentred);
    }
  }
  if (!designMode() && active && HasFocus_ && ShowFocusRect_) {
    // The shift is undone so the rectangle matches the one ShowHideFocus computes, unless
    // CaptionBoxAboveBottom raised its top.
    if (UseControlBox_) OffsetRect(cr, 2, 0);
    DrawFocusRect(hDC(), cr);
  }
}

// --- Focus rectangle ---------------------------------------------------------------------------

void ctlAeroTab::ShowHideFocus() {
  UpdateCachedValues();
  // Draws nothing at design time or with ShowFocusRect off.
  if (designMode() || !ShowFocusRect_) return;
  int index = ActiveTab_;
  const TabInfo tab = GetTabInfo(index);
  const bool on = tabLooksEnabled(index);
  const RECT& rc = tab.TabRect;
  RECT focus;
  if (TabStyle_ == tabstrip::PropertyPages) {
    focus = {rc.left + 2, rc.top + 4, rc.right - 2, rc.bottom};
  } else if (TabStyle_ == tabstrip::TabbedDialog) {
    // The caption is measured in the active tab's font, the font it is drawn in.
    UserControl::setFont(ActiveTabFont_);
    focus = CenteredCaptionRect(tab.CaptionText, rc, {rc.left + 3, rc.top + 3, rc.right - 2, rc.bottom});
  } else {
    // Any other style draws no focus rectangle.
    return;
  }
  // The surface's colour directly: the property's redraw would undo the toggle.
  UserControl::setForeColor(on ? ActiveTabForeColor_ : DisabledTabForeColor_);
  DrawFocusRect(hDC(), focus);
  invalidate();
}

// --- Control boxes -----------------------------------------------------------------------------

void ctlAeroTab::DrawControlBox(tabstrip::BoxLook look, int tab) {
  using tabstrip::BoxLook;
  if (tab == tabstrip::kEveryTab) {
    // Sets the outline colour for the whole pass; a single-box call keeps whatever text colour the
    // last draw left.
    setForeColor(OuterBorderColor_);
    for (int i = 0; i < int(Tabs_.size()); ++i)
      drawTabControlBox(tabLooksEnabled(i) ? BoxLook::Normal : BoxLook::PressedOrDisabled, i);
  } else {
    drawTabControlBox(look, tab);
  }
  invalidate();
}

// One tab's box in `look`, shaded from the colours of that tab's face.
void ctlAeroTab::drawTabControlBox(tabstrip::BoxLook look, int tab) {
  using tabstrip::BoxLook;
  // The hot look shifts each channel of the tab's end colour by -21 at the bottom of the box; the
  // pressed or disabled look is flat, shifted by -48.
  auto shifted = [this](OLE_COLOR color, int n) { return tabstrip::ShiftChannels(GetRGBFromOLE(color), n); };
  // Clamps tab in place, so the active test below uses the corrected index.
  const TabInfo info = GetTabInfo(tab);
  const bool active = tab == ActiveTab_;
  const OLE_COLOR ownStart = active ? ActiveTabBackStartColor_ : InActiveTabBackStartColor_;
  const OLE_COLOR ownEnd = active ? ActiveTabBackEndColor_ : InActiveTabBackEndColor_;
  switch (look) {
    case BoxLook::Normal: drawOneControlBox(info.BoxRect, ownStart, ownEnd); break;
    case BoxLook::Hot: drawOneControlBox(info.BoxRect, ownStart, shifted(ownEnd, -21)); break;
    case BoxLook::PressedOrDisabled:
      drawOneControlBox(info.BoxRect, shifted(ownEnd, -48), shifted(ownEnd, -48));
      break;
  }
}

void ctlAeroTab::drawOneControlBox(const RECT& box, OLE_COLOR startColor, OLE_COLOR endColor) {
  // The outline takes the surface's drawing colour, which follows its text colour.
  HPEN pen = CreatePen(PS_SOLID, 1, GetTextColor(hDC()));
  HPEN previousPen = SelectObject(hDC(), pen);
  HBRUSH previousBrush = SelectObject(hDC(), GetStockBrush(NULL_BRUSH));
  // The null brush leaves the inside for the gradient; the corners are rounded by 2.
  RoundRect(hDC(), box.left, box.top, box.right, box.bottom, 2, 2);
  SelectObject(hDC(), previousBrush);
  SelectObject(hDC(), previousPen);
  DeleteObject(pen);
  // The fill stops two rows above the outline's bottom.
  FillGradient({box.left + 1, box.top + 1, box.right - 1, box.bottom - 2}, startColor, endColor);
  // The cross is two diagonals in the border colour, with each channel shifted by -192.
  const COLORREF cross = tabstrip::ShiftChannels(GetRGBFromOLE(OuterBorderColor_), -192);
  DrawLine(box.left + 3, box.bottom - 4, box.right - 3, box.top + 2, cross);
  DrawLine(box.left + 3, box.top + 3, box.right - 3, box.bottom - 3, cross);
}
