#pragma once
// Describes the tab strip to assistive technology: a page tab list whose tabs are named by
// their captions, the active one selected, each pressable.
namespace tabstrip {

void registerTabStripAccessibility();

}  // namespace tabstrip
