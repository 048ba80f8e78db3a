// SPDX-License-Identifier: MIT
#pragma once
// Entries of a program's own added below a control's usual context menu (a text box keeps its
// undo, cut, copy and paste), reached by the right button, the Menu key or Shift+F10. Entries
// added to one control at several places all show, in the order they were added.
#include "platform/controls/Control.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform {

struct MenuEntry {
  QString caption;  // "&" marks the access key
  std::function<void()> chosen;
  // When set, the entry is a switch showing a tick while this answers true.
  std::function<bool()> checked = {};
};

void addContextMenuEntries(Control& control, const QList<MenuEntry>& entries);
// Entries asked for each time the menu opens.
void addContextMenuEntries(Control& control, std::function<QList<MenuEntry>()> entries);

}  // namespace platform
