// SPDX-License-Identifier: MIT
// Tab rectangles for the current style, and the hit tests of clicks and pointer movements.
#include "ctlAeroTab.h"

#include "TabColors.h"
#include "TabText.h"

#include "platform/Rounding.h"
#include "platform/drawing/Text.h"
#include "platform/hooks/WindowServices.h"

#include <algorithm>

using namespace platform;
using platform::roundEven;
using tabstrip::TabInfo;

namespace {

// All four edges count as inside.
bool inRectInclusive(const RECT& rc, int x, int y) {
  return x >= rc.left && x <= rc.right && y >= rc.top && y <= rc.bottom;
}

}  // namespace

// Called before each draw and on each pointer move, so the cached surface size follows resizing.
void ctlAeroTab::UpdateCachedValues() {
  SW_ = ScaleWidth();
  SH_ = ScaleHeight();
  IconSize_ = GetSystemMetrics(PictureSize_ != 0 ? SM_CXICON : SM_CXSMICON);
}

TabInfo ctlAeroTab::GetTabInfo(int& index) {
  // An empty list returns a default record and leaves index alone; otherwise, with three tabs, 5
  // becomes 2 and -1 becomes 0.
  if (Tabs_.empty()) return {};
  index = std::clamp(index, 0, int(Tabs_.size()) - 1);
  return Tabs_[std::size_t(index)];
}

void ctlAeroTab::LayoutTabs() {
  GetTabInfo(ActiveTab_);  // an active index outside the list is corrected here
  const int H = StripHeight();
  const int count = int(Tabs_.size());
  // Both kinds of tab end at the strip's bottom edge. With active height 20 and inactive 18,
  // activeTop is 0 and otherTop is 2; with inactive 24 they are 4 and 0.
  const int activeTop = InActiveTabHeight_ < ActiveTabHeight_ ? 0 : InActiveTabHeight_ - ActiveTabHeight_;
  const int otherTop = ActiveTabHeight_ < InActiveTabHeight_ ? 0 : ActiveTabHeight_ - InActiveTabHeight_;

  // PropertyPages measure every caption, the active one included, in the inactive font.
  if (TabStyle_ == tabstrip::PropertyPages) UserControl::setFont(InActiveTabFont_);
  // TabbedDialog shares the width equally: SW_ 301 with three tabs gives w 100 and spans 0-100,
  // 100-200 and 200-300, the last ending at SW_ - 1.
  const int w = count > 0 ? roundEven(double(SW_) / count) : 0;
  int previousRight = 0;
  for (int i = 0; i < count; ++i) {
    TabInfo& tab = Tabs_[std::size_t(i)];
    const bool active = i == ActiveTab_;
    RECT& rc = tab.TabRect;
    rc.top = active ? activeTop : otherTop;
    rc.bottom = rc.top + (active ? ActiveTabHeight_ : InActiveTabHeight_);
    if (TabStyle_ == tabstrip::PropertyPages) {
      SIZE text;
      GetTextExtentPoint32(hDC(), tabstrip::measuredCaption(tab.CaptionText), text);
      // The picture size is capped at two below the strip height.
      const int d = std::min(IconSize_, H - 2);
      // A caption 40 wide gives a tab 54 wide without a picture, or 71 with a 16-pixel picture.
      const int b = tab.Picture ? text.cx + 14 + d + 1 : text.cx + 14;
      // An inactive first tab starts 2 pixels in and is one pixel wider.
      if (i == 0) {
        rc.left = active ? 0 : 2;
        rc.right = active ? b : b + 1;
      } else {
        // The active tab and the tab after it touch their left neighbour; every other tab leaves a
        // one-pixel gap.
        rc.left = (active || i == ActiveTab_ + 1) ? previousRight : previousRight + 1;
        rc.right = rc.left + b;
      }
      // Room for the close box: 21 pixels on the active tab, 15 on the others.
      if (UseControlBox_) rc.right += active ? 21 : 15;
      previousRight = rc.right;
    } else {
      rc.left = w * i;
      rc.right = i == count - 1 ? SW_ - 1 : w * (i + 1);
    }
    // The close box is 10 by 10, 3 pixels in from the right edge and 6 down: a tab with right 100
    // and top 2 gets {87, 8, 97, 18}.
    tab.BoxRect = {rc.right - 13, rc.top + 6, rc.right - 3, rc.top + 16};
  }
}

void ctlAeroTab::StopHoverWatch() {
  IsHovering_ = false;
  KillTimer(kHoverTimer);
}

void ctlAeroTab::TabAtClick(float x, float y) {
  if (IsHovering_) StopHoverWatch();
  const int X = roundEven(x);
  const int Y = roundEven(y);
  // Clicks below the strip are ignored; a Y equal to the strip height still counts.
  if (Y > StripHeight()) return;
  for (int i = 0; i < int(Tabs_.size()); ++i) {
    const TabInfo tab = GetTabInfo(i);
    if (!inRectInclusive(tab.TabRect, X, Y) || !tab.IsEnabled) continue;
    if (i != ActiveTab_) setActiveTab(i);
    return;
  }
}

void ctlAeroTab::UpdateHotTab(float x, float y) {
  const int X = roundEven(x);
  const int Y = roundEven(y);
  UpdateCachedValues();
  if (IsHovering_) return;  // the hot tab holds until the pointer leaves its rectangle
  if (Y > StripHeight()) return;
  for (int i = 0; i < int(Tabs_.size()); ++i) {
    const TabInfo tab = GetTabInfo(i);
    // Only the horizontal span is tested, so on an edge two tabs share, the lower index wins.
    // Hovering over the active tab starts no watch.
    if (X < tab.TabRect.left || X > tab.TabRect.right || !tab.IsEnabled) continue;
    if (i == ActiveTab_) return;
    HotTab_ = i;
    IsHovering_ = true;
    HoverRect_ = tab.TabRect;
    SetTimer(kHoverTimer, kHoverIntervalMs);
    return;
  }
}
