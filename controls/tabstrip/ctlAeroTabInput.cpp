// SPDX-License-Identifier: MIT
// The user's ways of switching: mouse buttons, keys, access keys, the wheel and focus changes.
#include "ctlAeroTab.h"

#include "platform/usercontrol/KeyCodes.h"

using namespace platform;

void ctlAeroTab::Click() {
  if (events.Click) events.Click();
}

void ctlAeroTab::DblClick() {
  if (events.DblClick) events.DblClick();
}

// The handler may replace the key, and the replacement is handed back to the host.
void ctlAeroTab::KeyPress(int& keyAscii) {
  short key = short(keyAscii);
  if (events.KeyPress) events.KeyPress(key);
  keyAscii = key;
}

void ctlAeroTab::KeyUp(int& keyCode, int& shift) {
  short code = short(keyCode), state = short(shift);
  if (events.KeyUp) events.KeyUp(code, state);
  keyCode = code;
  shift = state;
}

// Ignored while a switch is under way. The event goes out for any button, but only the left button
// selects a tab.
void ctlAeroTab::MouseDown(int button, int shift, float x, float y) {
  if (IsBusy_) return;
  short b = short(button), s = short(shift);
  if (events.MouseDown) events.MouseDown(b, s, x, y);
  if (button != kLeftButton) return;
  IsBusy_ = true;
  TabAtClick(x, y);
  IsBusy_ = false;
}

void ctlAeroTab::MouseUp(int button, int shift, float x, float y) {
  if (IsBusy_) return;
  short b = short(button), s = short(shift);
  if (events.MouseUp) events.MouseUp(b, s, x, y);
}

// Not guarded by IsBusy_, so hover tracking goes on during a switch.
void ctlAeroTab::MouseMove(int button, int shift, float x, float y) {
  short b = short(button), s = short(shift);
  if (events.MouseMove) events.MouseMove(b, s, x, y);
  UpdateHotTab(x, y);
}

void ctlAeroTab::KeyDown(int& keyCode, int& shift) {
  // The switch happens before KeyDown is raised, so a handler sees the new tab already active and
  // cannot stop the move by changing the key.
  IsBusy_ = true;
  const bool ctrl = (shift & kCtrlMask) != 0;
  if (keyCode == kKeyRight || (keyCode == kKeyPageDown && ctrl)) {
    // Wraps: with TabCount_ 3 and tab 2 active, the target is 0. A disabled target stops the move
    // instead of being skipped.
    const int target = ActiveTab_ < TabCount_ - 1 ? ActiveTab_ + 1 : 0;
    if (TabEnabled(target)) setActiveTab(target);
  } else if (keyCode == kKeyLeft || (keyCode == kKeyPageUp && ctrl)) {
    // Tab 0 wraps to TabCount_ - 1; a single tab never moves.
    const int target = ActiveTab_ <= 0 ? TabCount_ - 1 : ActiveTab_ - 1;
    if (TabCount_ > 1 && TabEnabled(target)) setActiveTab(target);
  }
  IsBusy_ = false;
  short code = short(keyCode), state = short(shift);
  if (events.KeyDown) events.KeyDown(code, state);
  keyCode = code;
  shift = state;
}

void ctlAeroTab::AccessKeyPress(int keyAscii) {
  // Lower-case ASCII letters become upper case ('a' 97 becomes 'A' 65), the case the access keys
  // are compared in.
  if (keyAscii >= 97 && keyAscii <= 122) keyAscii -= 32;
  for (int i = 0; i < int(Tabs_.size()); ++i) {
    const tabstrip::TabInfo& tab = Tabs_[std::size_t(i)];
    // The first enabled tab, other than the active one, with that access key wins.
    if (tab.AccessKey != keyAscii || i == ActiveTab_ || !tab.IsEnabled) continue;
    if (IsBusy_) return;
    IsBusy_ = true;
    setActiveTab(i);
    IsBusy_ = false;
    return;
  }
}

void ctlAeroTab::WheelScroll(int wheelDelta) {
  // A disabled active tab blocks the wheel entirely.
  if (!GetTabInfo(ActiveTab_).IsEnabled) return;
  if (!UseMouseWheelScroll_) return;
  if (wheelDelta < 0) {
    if (events.MouseScrollUp) events.MouseScrollUp();
    if (ActiveTab_ < TabCount_) setActiveTab(ActiveTab_ + 1);  // from the last tab the switch wraps to 0
  } else {
    if (events.MouseScrollDown) events.MouseScrollDown();
    // Going back stops at tab 0 without wrapping, though the event is still raised there.
    if (ActiveTab_ > 0) setActiveTab(ActiveTab_ - 1);
  }
}

void ctlAeroTab::GotFocus() {
  // Both focus changes reset the hot tab before the focus rectangle is redrawn.
  HotTab_ = ActiveTab_;
  HasFocus_ = true;
  FocusChanged();
}

void ctlAeroTab::LostFocus() {
  HotTab_ = ActiveTab_;
  HasFocus_ = false;
  FocusChanged();
}

void ctlAeroTab::FocusChanged() {
  if (IsBusy_) return;
  IsBusy_ = true;
  ShowHideFocus();
  IsBusy_ = false;
}
