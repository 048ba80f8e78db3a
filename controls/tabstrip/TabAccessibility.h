// SPDX-License-Identifier: MIT
#pragma once
// Describes the tab strip to assistive technology: a page tab list whose tabs are named by
// their captions, the active one selected, each pressable; a page change is announced.
class ctlAeroTab;

namespace tabstrip {

void registerTabStripAccessibility();

// Tells assistive technology that the strip's active tab went from `from` to `to`.
void announceTabSwitch(ctlAeroTab& strip, int from, int to);

}  // namespace tabstrip
