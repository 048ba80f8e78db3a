// SPDX-License-Identifier: MIT
// Switching tabs, sliding the placed controls page by page, and editing the tab set.
#include "ctlAeroTab.h"

#include "TabAccessibility.h"
#include "TabColors.h"

#include <cstdlib>

using namespace platform;
using tabstrip::TabInfo;

namespace {

// Freezes the window's painting for as long as it lives.
class PaintingFreeze {
 public:
  explicit PaintingFreeze(UserControl& control) : control_(control) { control_.freezePainting(true); }
  ~PaintingFreeze() { control_.freezePainting(false); }
  PaintingFreeze(const PaintingFreeze&) = delete;
  PaintingFreeze& operator=(const PaintingFreeze&) = delete;

 private:
  UserControl& control_;
};

}  // namespace

void ctlAeroTab::setActiveTab(int value) { SwitchTo(value); }

void ctlAeroTab::SwitchTo(int v) {
  if (v < 0 || v >= TabCount_) v = 0;
  if (v == ActiveTab_) return;
  bool cancel = false;
  if (events.BeforeTabSwitch) events.BeforeTabSwitch(short(v), cancel);
  if (cancel) return;
  ShiftPageControls(v);
  LastActiveTab_ = ActiveTab_;
  ActiveTab_ = v;
  HotTab_ = v;
  DrawBackground();
  DrawTabs();
  notify(kActiveTab);
  Refresh();
  invalidate();
  tabstrip::announceTabSwitch(*this, LastActiveTab_, ActiveTab_);
  if (events.TabSwitch) events.TabSwitch(short(LastActiveTab_));
}

void ctlAeroTab::ShiftPageControls(int newIndex) {
  const int active = ActiveTab_;
  const int offset = TabOffset_;
  const int by = (newIndex - active) * offset;
  if (by == 0) return;
  for (Control* control : ContainedControls()) {
    if (!control || !control->widget()) continue;  // a control without a window cannot move
    control->setLeft(control->Left() + by);
  }
}

int ctlAeroTab::PageOfControl(int left) const {
  const int offset = std::abs(TabOffset_);
  if (offset == 0) return 0;
  const int distance = std::abs(left);
  return left > 0 ? distance / offset : 1 + distance / offset;
}

void ctlAeroTab::ResizeTabList() {
  const std::size_t count = std::size_t(TabCount_);
  if (count > Tabs_.size()) {
    for (std::size_t i = Tabs_.size(); i < count; ++i) {
      TabInfo tab;
      tab.CaptionText = tabstrip::newTabCaption(int(i));
      Tabs_.push_back(tab);
    }
    return;
  }
  Tabs_.resize(count);  // dropped records let go of their pictures
  if (ActiveTab_ >= TabCount_ || TabCount_ == 1) ActiveTab_ = TabCount_ - 1;
}

void ctlAeroTab::InsertTab(int lAfterIndex, const QString& sCaption) {
  if (TabOffset_ == 0) return;  // pages cannot be told apart without a distance between them
  {
    PaintingFreeze freeze(*this);
    const int S = ActiveTab_;
    setActiveTab(0);
    if (ActiveTab_ != 0) return;  // the switch was cancelled: the pages are not in the page-0 layout
    for (Control* control : ContainedControls())
      if (control && control->widget() && lAfterIndex < PageOfControl(control->Left()))
        control->setLeft(control->Left() - TabOffset_);
    setTabCount(TabCount_ + 1);
    for (int a = TabCount_ - 1; a >= 0; --a)
      if (lAfterIndex + 1 < a) setTabCaption(a, TabCaption(a - 1));
    setTabCaption(lAfterIndex + 1, sCaption);
    setActiveTab(S > lAfterIndex + 1 ? S + 1 : S);
  }
  std::int32_t after = lAfterIndex;
  if (events.TabInsert) events.TabInsert(after);
}

void ctlAeroTab::RemoveTab(int lIndex) {
  if (TabCount_ == 1) return;
  if (lIndex < 0 || lIndex >= TabCount_) return;  // no such tab: nothing to remove
  if (TabOffset_ == 0) return;
  {
    PaintingFreeze freeze(*this);
    const int S = ActiveTab_;
    setActiveTab(0);
    if (ActiveTab_ != 0) return;  // the switch was cancelled: the pages are not in the page-0 layout
    const int count = TabCount_;
    for (Control* control : ContainedControls()) {
      if (!control || !control->widget()) continue;
      const int page = PageOfControl(control->Left());
      if (page == lIndex)
        control->setLeft(control->Left() + TabOffset_ * count);  // parked right of every page
      else if (lIndex < page)
        control->setLeft(control->Left() + TabOffset_);
    }
    for (int i = 0; i < count; ++i)
      if (i > lIndex) setTabCaption(i - 1, TabCaption(i));
    setTabCount(count - 1);
    // A tab removed before the active one keeps the same page active; removing the active tab
    // activates the tab that took its place (the last tab when it was the last).
    int next = S;
    if (lIndex < S)
      next = S - 1;
    else if (lIndex == S)
      next = std::min(S, TabCount_ - 1);
    setActiveTab(next);
  }
  std::int32_t removed = lIndex;
  if (events.TabRemove) events.TabRemove(removed);
}
