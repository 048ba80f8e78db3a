// SPDX-License-Identifier: MIT
// The button between its window and its user: pointer, mouse buttons, keys, access key, focus,
// resizing, the window region and the transparent style's copy of the parent's background.
#include "ButtonShape.h"
#include "ctlAButton.h"

#include "platform/Units.h"
#include "platform/drawing/Blit.h"
#include "platform/usercontrol/KeyCodes.h"

using namespace platform;

bool ctlAButton::PointerIsOver() const { return WindowFromPoint(GetCursorPos()) == hWnd(); }

// The MouseDown handler runs first and may change the button; the result is remembered for
// HandleClick and DblClick. Only a non-right button shows pressed, through an unforced paint, so a
// repeated press does not redraw.
void ctlAButton::HandleMouseDown(short button, short shift, float x, float y) {
  if (events.MouseDown) events.MouseDown(button, shift, x, y);
  LastMouseButton_ = std::uint8_t(button);
  if (button != kRightButton) PaintButton(StateDown, false);
}

void ctlAButton::MouseDown(int button, int shift, float x, float y) {
  HandleMouseDown(short(button), short(shift), x, y);
}

void ctlAButton::MouseUp(int button, int shift, float x, float y) {
  short b = short(button), s = short(shift);
  if (events.MouseUp) events.MouseUp(b, s, x, y);
  if (b != kRightButton) PaintButton(StateUp, false);
}

// Acts only on a left press of an enabled button. The check value flips before the forced paint,
// so PaintButton's override already shows the new value; the Click handler runs last, after the
// surface is refreshed.
void ctlAButton::HandleClick() {
  if (LastMouseButton_ != kLeftButton || !Enabled_) return;
  if (CheckBoxBehaviour_) value_ = !value_;
  PaintButton(StateUp, true);
  refreshSurface();
  if (events.Click) events.Click();
}

void ctlAButton::Click() { HandleClick(); }

// A double click stands in for a second press: it raises MouseDown again, paints down and takes
// the mouse capture so pointer input keeps reaching the button until release.
void ctlAButton::DblClick() {
  if (LastMouseButton_ != kLeftButton) return;
  HandleMouseDown(kLeftButton, 0, 0, 0);
  SetCapture();
}

void ctlAButton::MouseMove(int button, int shift, float x, float y) {
  short b = short(button), s = short(shift);
  if (events.MouseMove) events.MouseMove(b, s, x, y);
  if (b > kLeftButton) return;  // the right or middle button, or more than one
  if (PointerIsOver()) {
    // First move over the button with no button held: starts the over timer, marks the pointer
    // over and forces the hover look before MouseOver is raised.
    if (b == 0 && !PointerOver_) {
      SetTimer(kOverTimer, 3);
      PointerOver_ = true;
      PaintButton(StateUp, true);
      if (events.MouseOver) events.MouseOver();
    } else if (b == kLeftButton) {
      PointerOver_ = true;
      PaintButton(StateDown, false);
      PointerOver_ = false;
    }
  } else {
    // Outside the button the face goes back up, so a press dragged off the button shows released.
    PaintButton(StateUp, false);
  }
}

void ctlAButton::Timer(int id) {
  // Only once the pointer is gone is the timer stopped, the hover flag cleared and the up look
  // forced.
  if (id != kOverTimer || PointerIsOver()) return;
  KillTimer(kOverTimer);
  PointerOver_ = false;
  PaintButton(StateUp, true);
  if (events.MouseOut) events.MouseOut();
}

void ctlAButton::KeyDown(int& keyCode, int& shift) {
  short k = short(keyCode), s = short(shift);
  if (events.KeyDown) events.KeyDown(k, s);
  keyCode = k;
  shift = s;
  LastKeyCode_ = std::uint8_t(k);
  // Space only shows pressed here, and the click waits for KeyUp; Left or Up moves the focus back,
  // Right or Down moves it forward.
  if (k == kKeySpace)
    PaintButton(StateDown, false);
  else if (k == kKeyLeft || k == kKeyUp)
    moveFocus(false);
  else if (k == kKeyRight || k == kKeyDown)
    moveFocus(true);
}

void ctlAButton::KeyUp(int& keyCode, int& shift) {
  short k = short(keyCode), s = short(shift);
  if (events.KeyUp) events.KeyUp(k, s);
  keyCode = k;
  shift = s;
  if (k == kKeySpace && LastKeyCode_ == kKeySpace) {
    if (CheckBoxBehaviour_) value_ = !value_;
    // The check value flips before this unforced paint, so PaintButton's override decides between
    // up and down.
    PaintButton(StateUp, false);
    refreshSurface();
    if (events.Click) events.Click();
  }
}

void ctlAButton::KeyPress(int& keyAscii) {
  short a = short(keyAscii);
  if (events.KeyPress) events.KeyPress(a);
  keyAscii = a;
}

// Records a left press so HandleClick accepts the access key; HandleClick still checks Enabled_.
void ctlAButton::AccessKeyPress(int) {
  LastMouseButton_ = kLeftButton;
  HandleClick();
}

void ctlAButton::GotFocus() {
  HasFocus_ = true;
  repaintLast();
}

void ctlAButton::LostFocus() {
  HasFocus_ = false;
  repaintLast();
}

// AccessKeyOf returns a null character when the caption has no access key, and that clears the
// keys.
void ctlAButton::UpdateAccessKey() {
  const QChar key = button::AccessKeyOf(Caption_);
  setAccessKeys(key.isNull() ? QString() : QString(key));
}

void ctlAButton::Resize() { HandleResize(); }

// Recomputes the client size, the focus frame, the caption layout and the window region, then
// repaints up. Example for Shaded at 100 × 30: {0,0,100,30} shrinks to {5,5,95,25} and then shifts
// to {6,6,96,26}.
void ctlAButton::HandleResize() {
  // CaptureBackground's own height changes would otherwise come back in here.
  if (CapturingBackground_) return;
  ClientWidth_ = ScaleWidth();
  ClientHeight_ = ScaleHeight();
  FocusRect_ = {0, 0, ClientWidth_, ClientHeight_};
  // Relies on the styles from ThinBevel to Oval being consecutive in the enum; they get the
  // narrower 3-pixel inset.
  if (ButtonType_ >= int(button::Style::ThinBevel) && ButtonType_ <= int(button::Style::Oval)) {
    InflateRect(FocusRect_, -3, -3);
  } else if (style() == button::Style::Shaded) {
    InflateRect(FocusRect_, -5, -5);
    OffsetRect(FocusRect_, 1, 1);
  } else {
    InflateRect(FocusRect_, -4, -4);
  }
  LayoutCaption();
  SetWindowRgn(button::BuildWindowRegion(ButtonType_, ClientWidth_, ClientHeight_), true);
  if (ClientHeight_ != 0) PaintButton(StateUp, true);
}

void ctlAButton::CreateBackgroundSurface() {
  // Made once: an existing surface, an empty client area or a failed bitmap leaves things as they
  // are, whatever the current size.
  if (BackgroundSurface_ || ClientWidth_ <= 0 || ClientHeight_ <= 0) return;
  HBITMAP bitmap = CreateCompatibleBitmap(hDC(), ClientWidth_, ClientHeight_);
  if (!bitmap) return;
  BackgroundSurface_ = CreateCompatibleDC(hDC());
  BackgroundDisplaced_ = SelectObject(BackgroundSurface_, bitmap);
}

void ctlAButton::CaptureBackground() {
  // The parent is drawn without the button (its height 0), and the area under it is kept.
  CapturingBackground_ = true;
  // Read before the height is zeroed; it is the offset of the copy's source in the parent's image.
  const RECT place = windowRectInParent();
  setHeightPixels(0);
  // Lets the parent repaint the uncovered area before it is grabbed.
  processPendingEvents();
  if (BackgroundSurface_) {
    if (HBITMAP parent = grabParent()) {
      MemoryDC source;
      SelectObject(source, parent);
      BitBlt(BackgroundSurface_, 0, 0, ClientWidth_, ClientHeight_, source, place.left, place.top, SRCCOPY);
    }
  }
  // Restores the height from ClientWidth_'s companion field, which the ignored resizes left
  // unchanged.
  setHeightPixels(ClientHeight_);
  CapturingBackground_ = false;
}
