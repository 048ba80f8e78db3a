// SPDX-License-Identifier: MIT
#include "ctlAeroTab.h"

#include "TabText.h"

#include "platform/hooks/WindowServices.h"

#include <algorithm>

using namespace platform;
using tabstrip::TabInfo;

ctlAeroTab::ctlAeroTab(QWidget* parent)
    : UserControl(parent),
      Hooks_([this](bool before, bool& handled, LRESULT& result, const HookedMessage& message) {
        zSubClass_Proc(before, handled, result, message);
      }) {
  setCanGetFocus(true);
  // The tab list starts at the initial TabCount_, captioned "Tab 0", "Tab 1" and so on.
  Tabs_.resize(std::size_t(TabCount_));
  for (int i = 0; i < TabCount_; ++i) Tabs_[std::size_t(i)].CaptionText = tabstrip::newTabCaption(i);
}

ctlAeroTab::~ctlAeroTab() { teardown(); }

// --- Plain stored properties -------------------------------------------------------------------

void ctlAeroTab::setActiveTabBackEndColor(OLE_COLOR v) { store(ActiveTabBackEndColor_, v, kActiveTabBackEndColor); }
void ctlAeroTab::setActiveTabBackStartColor(OLE_COLOR v) {
  store(ActiveTabBackStartColor_, v, kActiveTabBackStartColor);
}
void ctlAeroTab::setActiveTabForeColor(OLE_COLOR v) { store(ActiveTabForeColor_, v, kActiveTabForeColor); }
void ctlAeroTab::setBottomRightInnerBorderColor(OLE_COLOR v) {
  store(BottomRightInnerBorderColor_, v, kBottomRightInnerBorderColor);
}
void ctlAeroTab::setDisabledTabBackColor(OLE_COLOR v) { store(DisabledTabBackColor_, v, kDisabledTabBackColor); }
void ctlAeroTab::setDisabledTabForeColor(OLE_COLOR v) { store(DisabledTabForeColor_, v, kDisabledTabForeColor); }
void ctlAeroTab::setHoverColor(OLE_COLOR v) { store(HoverColor_, v, kHoverColor); }
void ctlAeroTab::setInActiveTabBackEndColor(OLE_COLOR v) {
  store(InActiveTabBackEndColor_, v, kInActiveTabBackEndColor);
}
void ctlAeroTab::setInActiveTabBackStartColor(OLE_COLOR v) {
  store(InActiveTabBackStartColor_, v, kInActiveTabBackStartColor);
}
void ctlAeroTab::setInActiveTabForeColor(OLE_COLOR v) { store(InActiveTabForeColor_, v, kInActiveTabForeColor); }
void ctlAeroTab::setOuterBorderColor(OLE_COLOR v) { store(OuterBorderColor_, v, kOuterBorderColor); }
void ctlAeroTab::setTabStripBackColor(OLE_COLOR v) { store(TabStripBackColor_, v, kTabStripBackColor); }
void ctlAeroTab::setTopLeftInnerBorderColor(OLE_COLOR v) {
  store(TopLeftInnerBorderColor_, v, kTopLeftInnerBorderColor);
}
void ctlAeroTab::setActiveTabHeight(int v) { store(ActiveTabHeight_, v, kActiveTabHeight); }
void ctlAeroTab::setInActiveTabHeight(int v) { store(InActiveTabHeight_, v, kInActiveTabHeight); }
void ctlAeroTab::setPictureAlign(int v) { store(PictureAlign_, v, kPictureAlign); }
void ctlAeroTab::setPictureSize(int v) { store(PictureSize_, v, kPictureSize); }
void ctlAeroTab::setTabStyle(int v) { store(TabStyle_, v, kTabStyle); }
void ctlAeroTab::setXRadius(int v) { store(XRadius_, v, kXRadius); }
void ctlAeroTab::setYRadius(int v) { store(YRadius_, v, kYRadius); }
void ctlAeroTab::setShowFocusRect(bool v) { store(ShowFocusRect_, v, kShowFocusRect); }
void ctlAeroTab::setUseControlBox(bool v) { store(UseControlBox_, v, kUseControlBox); }
void ctlAeroTab::setUseFocusedColor(bool v) { store(UseFocusedColor_, v, kUseFocusedColor); }
void ctlAeroTab::setUseMaskColor(bool v) { store(UseMaskColor_, v, kUseMaskColor); }
void ctlAeroTab::setActiveTabFont(const FontSpec& v) { store(ActiveTabFont_, v, kActiveTabFont); }
void ctlAeroTab::setInActiveTabFont(const FontSpec& v) { store(InActiveTabFont_, v, kInActiveTabFont); }

// The exceptions: no notice, no redraw, or the host's own value.

void ctlAeroTab::setFocusedColor(OLE_COLOR v) {
  // Repaints without a change notice.
  FocusedColor_ = v;
  Refresh();
}

void ctlAeroTab::setTabOffset(int v) {
  // These two settings send the notice but do not repaint.
  TabOffset_ = v;
  notify(kTabOffset);
}

void ctlAeroTab::setUseMouseWheelScroll(bool v) {
  UseMouseWheelScroll_ = v;
  notify(kUseMouseWheelScroll);
}


void ctlAeroTab::setBackColor(OLE_COLOR v) {
  // Back colour, fore colour and mask colour live in the base control, not in fields of the strip.
  UserControl::setBackColor(v);
  Refresh();
  notify(kBackColor);
}

void ctlAeroTab::setForeColor(OLE_COLOR v) {
  UserControl::setForeColor(v);
  Refresh();
  notify(kForeColor);
}

void ctlAeroTab::setPictureMaskColor(OLE_COLOR v) {
  setMaskColor(v);
  Refresh();
  notify(kPictureMaskColor);
}

void ctlAeroTab::setEnabled(bool v) {
  // Sets both the window's enabled state and Enabled_, which the strip's drawing and accessibility
  // read.
  setWindowEnabled(v);
  Enabled_ = v;
  Refresh();
  notify(kEnabled);
}

void ctlAeroTab::setTabCount(int v) {
  // A count of 0 or less is ignored. Otherwise ResizeTabList resizes the tab list before the
  // repaint and notice.
  if (v <= 0) return;
  TabCount_ = v;
  ResizeTabList();
  Refresh();
  notify(kTabCount);
}

// --- Indexed properties ------------------------------------------------------------------------

QString ctlAeroTab::TabCaption(int i) const { return validIndex(i) ? Tabs_[std::size_t(i)].CaptionText : QString(); }

void ctlAeroTab::setTabCaption(int i, const QString& caption) {
  // Invalid indices are ignored. Worked: the caption "&Save" sets AccessKey to 83 ('S') and
  // appends 'S' to the key list.
  if (!validIndex(i)) return;
  TabInfo& tab = Tabs_[std::size_t(i)];
  if (tab.AccessKey != 0) {
    // The old caption's key leaves the list. An old caption that ends in its marker names no
    // key (its key already left the list when it was set), so there is nothing to remove.
    const tabstrip::CaptionAccessKey old = tabstrip::accessKeyOf(tab.CaptionText);
    if (old.kind == tabstrip::CaptionAccessKey::Key) AccessKeyList_.remove(old.key);
  }
  tab.CaptionText = caption;
  const tabstrip::CaptionAccessKey now = tabstrip::accessKeyOf(caption);
  if (now.kind == tabstrip::CaptionAccessKey::MarkerAtEnd) {
    // Returns before the change notice and the repaint.
    publishAccessKeys();  // no character to take: the tab keeps its old key value
    return;
  }
  if (now.kind == tabstrip::CaptionAccessKey::Key) {
    tab.AccessKey = now.key.unicode();
    AccessKeyList_.append(now.key);
  } else {
    tab.AccessKey = 0;
  }
  publishAccessKeys();
  notify(kTabCaption);
  Refresh();
}

bool ctlAeroTab::TabEnabled(int i) const { return validIndex(i) && Tabs_[std::size_t(i)].IsEnabled; }

void ctlAeroTab::setTabEnabled(int i, bool enabled) {
  if (!validIndex(i)) return;
  Tabs_[std::size_t(i)].IsEnabled = enabled;
  notify(kTabEnabled);
  Refresh();
  // The close box is drawn after the refresh, so it shows the normal look for an enabled tab and
  // the pressed-or-disabled look for a disabled one.
  if (UseControlBox_) DrawControlBox(enabled ? tabstrip::BoxLook::Normal : tabstrip::BoxLook::PressedOrDisabled, i);
}

HPICTURE ctlAeroTab::TabPicture(int i) const { return validIndex(i) ? Tabs_[std::size_t(i)].Picture : HPICTURE(); }

void ctlAeroTab::setTabPicture(int i, const HPICTURE& picture) {
  if (!validIndex(i)) return;
  Tabs_[std::size_t(i)].Picture = picture;
  Refresh();
  notify(kTabPicture);
}

TabInfo ctlAeroTab::tabInfo(int index) const {
  if (Tabs_.empty()) return {};
  // Out-of-range indices are clamped: −1 reads tab 0, and 99 with three tabs reads tab 2. An empty
  // list gives a default TabInfo.
  return Tabs_[std::size_t(std::clamp(index, 0, int(Tabs_.size()) - 1))];
}

// --- Access keys and pictures ------------------------------------------------------------------

void ctlAeroTab::BuildAccessKeyList() {
  // Rebuilds the list from each tab's stored AccessKey in tab order, dropping entries that no tab
  // holds.
  AccessKeyList_.clear();
  for (const TabInfo& tab : Tabs_)
    if (tab.AccessKey != 0) AccessKeyList_.append(QChar(char16_t(tab.AccessKey)));
  publishAccessKeys();
}

void ctlAeroTab::publishAccessKeys() { setAccessKeys(AccessKeyList_); }

void ctlAeroTab::CopyTabImagesFromImageList(const TabImageList& oIml) {
  // Worked: with four tabs and two images, tabs 0 and 1 take the images, tab 2 is cleared and tab
  // 3 is left as it was.
  for (std::size_t i = 0; i < Tabs_.size(); ++i) {
    Tabs_[i].Picture.reset();
    if (i >= oIml.size()) break;  // the list ran out: this tab keeps no picture, later ones theirs
    Tabs_[i].Picture = oIml[i];
  }
  Refresh();
}

void ctlAeroTab::RemoveTabImages(int Index, bool bRemoveAll) {
  // −1 with bRemoveAll clears every tab. −1 without it clears nothing and only repaints. Any other
  // valid index clears just that tab.
  if (Index == -1 && bRemoveAll) {
    for (TabInfo& tab : Tabs_) tab.Picture.reset();
  } else if (validIndex(Index)) {
    Tabs_[std::size_t(Index)].Picture.reset();
  }
  Refresh();
}

// The strip is as tall as the taller of the active and inactive tab heights.
int ctlAeroTab::StripHeight() const { return std::max(ActiveTabHeight_, InActiveTabHeight_); }

bool ctlAeroTab::systemTracksMouseLeave() const { return pointerLeaveTrackingAvailable(); }
