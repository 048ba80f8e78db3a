// SPDX-License-Identifier: MIT
// Messages of the strip's window and of its form: pointer enter, leave and hover, the hover
// watch, the control boxes, the wheel, the form's activation, moving and sizing, and the form's
// unload question.
#include "ctlAeroTab.h"

#include "platform/hooks/WindowServices.h"

using namespace platform;
using tabstrip::BoxLook;

// Decides once whether pointer tracking is possible, then hooks the strip's own window and, when
// there is one, its parent form.
void ctlAeroTab::StartInterception() {
  CanTrackMouse_ = systemTracksMouseLeave();
  if (!CanTrackMouse_) return;  // no enter, leave, hover, boxes, wheel or form reports then
  const HWND own = hWnd();
  // The strip's messages are registered only if its window was subclassed; the form is tried
  // either way.
  if (Hooks_.Subclass(own)) {
    for (unsigned message : {WM_MOUSEMOVE, WM_MOUSELEAVE, WM_MOUSEWHEEL, WM_LBUTTONDOWN, WM_LBUTTONUP})
      Hooks_.AddMsg(own, message, MSG_AFTER);
    // The hover timer is a window timer of the host: its ticks arrive through Timer().
  }
  const HWND form = ParentForm();
  // Without a parent form, only the strip's own messages are hooked and no unload watch is
  // started.
  if (!form) return;
  if (Hooks_.Subclass(form))
    for (unsigned message : {WM_ACTIVATE, WM_MOVING, WM_SIZING, WM_EXITSIZEMOVE})
      Hooks_.AddMsg(form, message, MSG_AFTER);
  // The unload watch starts even if subclassing the form failed; IsHostHooked_ records whether the
  // watch started.
  IsHostHooked_ = HostWatch_.watch(form, [this](bool cancel, int) { OnParentUnload(cancel); });
}

void ctlAeroTab::StopInterception() {
  Hooks_.UnSubclassAll();
  HostWatch_.stop();
  // Cleared so that an unload callback arriving after this point does nothing.
  IsHostHooked_ = false;
}

void ctlAeroTab::OnParentUnload(bool cancel) {
  // Teardown happens only when the watch is live and the form's unload was not cancelled.
  if (IsHostHooked_ && !cancel) teardown();
}

void ctlAeroTab::Timer(int id) {
  if (id == kHoverTimer) TimerEvent();
}

POINT ctlAeroTab::pointerInClient() const { return ScreenToClient(hWnd(), GetCursorPos()); }

void ctlAeroTab::TimerEvent() {
  const POINT p = pointerInClient();
  // Edges count as inside: with HoverRect_ {0, 2, 60, 20}, x = 60 keeps the hover and x = 61 ends
  // it.
  if (p.x < HoverRect_.left || p.x > HoverRect_.right || p.y < HoverRect_.top || p.y > HoverRect_.bottom) {
    KillTimer(kHoverTimer);
    IsHovering_ = false;
  }
}

void ctlAeroTab::zSubClass_Proc(bool /*before*/, bool& /*handled*/, LRESULT& /*result*/,
                                const HookedMessage& message) {
  switch (message.number) {
    case WM_ACTIVATE:
      HotTab_ = ActiveTab_;
      Refresh();
      break;
    case WM_TIMER:
      TimerEvent();
      break;
    case WM_MOUSEMOVE: {
      // The first move after entering asks the system for one leave report; WM_MOUSELEAVE clears
      // the flag, so the next entry asks again.
      if (!IsMouseInside_) {
        IsMouseInside_ = true;
        TRACKMOUSEEVENT request;
        request.hwndTrack = hWnd();
        TrackMouseEvent(request);
        if (events.MouseEnter) events.MouseEnter();
      }
      const POINT p = pointerInClient();
      int hovered = -1;
      // The active tab is tested first, so it wins where its rectangle meets the hot tab's; a
      // pointer over any other tab raises nothing. GetTabInfo also clamps ActiveTab_ and HotTab_
      // in place here.
      if (PtInRect(GetTabInfo(ActiveTab_).TabRect, p))
        hovered = ActiveTab_;
      else if (PtInRect(GetTabInfo(HotTab_).TabRect, p))
        hovered = HotTab_;
      if (hovered < 0) break;
      std::int32_t tab = hovered;
      float x = float(p.x), y = float(p.y);
      if (events.MouseHover) events.MouseHover(tab, x, y);
      if (UseControlBox_) TrackControlBox(hovered, p);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      // Every press or release ends the pressed box, so the next redraw draws that box in its
      // normal look.
      PressedBox_ = -1;
      if (!UseControlBox_) break;
      const POINT p = pointerInClient();
      const int k = ControlBoxAt(p);
      if (k < 0) break;
      // A disabled tab's box is drawn pressed and produces no event and no removal.
      if (!TabEnabled(k)) {
        DrawControlBox(BoxLook::PressedOrDisabled, k);
        break;
      }
      IsInControlBox_ = true;
      float x = float(p.x), y = float(p.y);
      if (message.number == WM_LBUTTONDOWN) {
        if (events.ControlBoxMouseDown) events.ControlBoxMouseDown(x, y);
        PressedBox_ = k;
        DrawControlBox(BoxLook::PressedOrDisabled, k);
      } else {
        if (events.ControlBoxMouseUp) events.ControlBoxMouseUp(x, y);
        // A release over an enabled box removes that tab, whether or not the press began on the
        // same box.
        RemoveTab(k);
      }
      break;
    }
    case WM_MOUSEWHEEL:
      WheelScroll(message.wheelDelta);
      break;
    case WM_SIZING:
      // Sizing clears the flag and moving sets it, so after a move the closing WM_EXITSIZEMOVE
      // reports "Finished Moving.".
      IsFormMoving_ = false;
      if (events.Status) events.Status(QStringLiteral("Form is sizing..."));
      break;
    case WM_MOVING:
      IsFormMoving_ = true;
      if (events.Status) events.Status(QStringLiteral("Form is moving..."));
      break;
    case WM_EXITSIZEMOVE:
      if (events.Status)
        events.Status(QStringLiteral("Finished ") + (IsFormMoving_ ? QStringLiteral("Moving.") : QStringLiteral("Sizing.")));
      break;
    case WM_MOUSELEAVE:
      IsMouseInside_ = false;
      if (events.MouseLeave) events.MouseLeave();
      break;
    default:
      break;
  }
}

int ctlAeroTab::ControlBoxAt(POINT p) {
  for (int i = 0; i < int(Tabs_.size()); ++i)
    if (PtInRect(GetTabInfo(i).BoxRect, p)) return i;
  return -1;
}

void ctlAeroTab::TrackControlBox(int k, POINT p) {
  if (!TabEnabled(k)) {  // a disabled tab's box keeps its look wherever the pointer is
    DrawControlBox(BoxLook::PressedOrDisabled, k);
    return;
  }
  // The first move into the box raises ControlBoxEnter and later moves raise ControlBoxHover; the
  // box is drawn hot in both cases.
  if (PtInRect(GetTabInfo(k).BoxRect, p)) {
    if (IsInControlBox_) {
      float x = float(p.x), y = float(p.y);
      if (events.ControlBoxHover) events.ControlBoxHover(x, y);
    } else {
      IsInControlBox_ = true;
      if (events.ControlBoxEnter) events.ControlBoxEnter();
    }
    DrawControlBox(BoxLook::Hot, k);
    return;
  }
  // Leaving raises ControlBoxExit only once, while the box is redrawn in its normal look on every
  // move outside it.
  if (IsInControlBox_) {
    if (events.ControlBoxExit) events.ControlBoxExit();
    IsInControlBox_ = false;
  }
  DrawControlBox(BoxLook::Normal, k);
}
