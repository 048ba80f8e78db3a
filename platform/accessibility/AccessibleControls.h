// SPDX-License-Identifier: MIT
#pragma once
// Makes the drawn controls known to assistive technology (screen readers): each user control
// is described by role, name and state, and may have items of its own (the tabs of a strip).
// Push buttons (controls that are captioned buttons) are described here; other kinds register
// a describer.
#include "platform/drawing/GdiTypes.h"

#include <QString>

class QWidget;

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class UserControl;
}

namespace platform::accessibility {

enum class Role { PushButton, CheckBox, PageTabList, PageTab, ProgressBar };

struct State {
  bool enabled = true;
  bool focusable = true;
  bool checked = false;   // a ticked check box
  bool selected = false;  // the active tab
};

// An item inside a control, placed in the control's client pixels.
struct Item {
  Role role = Role::PageTab;
  QString name;
  QString keyBinding;  // the access key that presses the item ("Alt+S"); empty for none
  State state;
  RECT rect{};
};

struct Description {
  Role role = Role::PushButton;
  QString name;
  QString keyBinding;  // the access key that presses the control ("Alt+S"); empty for none
  State state;
  std::vector<Item> items;
  // The default action ("press"): on the control itself (-1) or on item `index`.
  std::function<void(int index)> press;
};

// Returns the description of a control of its kind, or nothing for other controls.
using Describer = std::function<std::optional<Description>(UserControl& control)>;
void registerDescriber(Describer describer);

// The description of `control` from the first describer that knows it.
std::optional<Description> describe(UserControl& control);

// Puts the descriptions behind Qt's accessibility interfaces; call once, before windows are made.
void install();

// Controls built inside a window a screen reader already sees may have been given Qt's plain
// interfaces before they were complete; this lets the next query describe them as here.
void renewInterfaces(QWidget* root);

// What a screen reader says for a caption: the access-key markers gone ("&&" stays one "&").
QString nameFromCaption(const QString& caption);

// The key binding a screen reader reports for a caption's access key ("开始搜索(&S)" gives
// "Alt+S"); empty when the caption marks none.
QString keyBindingFromCaption(const QString& caption);

// Tells assistive technology that the selected item of `control` moved from `from` to `to` (a
// page change): both items' selected state, the selection and name of the control, and the
// focus when the control holds it.
void announceSelectionMove(UserControl& control, int from, int to);

}  // namespace platform::accessibility
