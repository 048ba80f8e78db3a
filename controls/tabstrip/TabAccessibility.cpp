// SPDX-License-Identifier: MIT
#include "controls/tabstrip/TabAccessibility.h"

#include "controls/tabstrip/ctlAeroTab.h"
#include "platform/accessibility/AccessibleControls.h"

namespace tabstrip {

void registerTabStripAccessibility() {
  // The static flag means repeated calls add the describer only once.
  static bool registered = false;
  if (registered) return;
  registered = true;
  namespace a11y = platform::accessibility;
  a11y::registerDescriber([](platform::UserControl& control) -> std::optional<a11y::Description> {
    auto* strip = dynamic_cast<ctlAeroTab*>(&control);
    // Any control that is not a ctlAeroTab gets no description from this describer.
    if (!strip) return std::nullopt;
    a11y::Description d;
    d.role = a11y::Role::PageTabList;
    d.state.enabled = strip->Enabled();
    for (int i = 0; i < strip->TabCount(); ++i) {
      const TabInfo tab = strip->tabInfo(i);
      a11y::Item item;
      item.role = a11y::Role::PageTab;
      item.name = a11y::nameFromCaption(tab.CaptionText);
      item.keyBinding = a11y::keyBindingFromCaption(tab.CaptionText);
      // A tab reads as enabled only when both the tab and the whole strip are enabled.
      item.state.enabled = tab.IsEnabled && strip->Enabled();
      item.state.selected = i == strip->ActiveTab();
      item.rect = tab.TabRect;
      d.items.push_back(item);
    }
    // The list takes the active tab's name, which needs ActiveTab to be a valid index whenever
    // tabs exist.
    if (!d.items.empty()) d.name = d.items[static_cast<std::size_t>(strip->ActiveTab())].name;
    // Pressing is ignored for out-of-range or disabled tabs.
    d.press = [strip](int index) {
      if (index >= 0 && index < strip->TabCount() && strip->TabEnabled(index)) strip->setActiveTab(index);
    };
    return d;
  });
}

void announceTabSwitch(ctlAeroTab& strip, int from, int to) {
  platform::accessibility::announceSelectionMove(strip, from, to);
}

}  // namespace tabstrip
