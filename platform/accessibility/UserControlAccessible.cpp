// SPDX-License-Identifier: MIT
#include "UserControlAccessible.h"

#include "AccessibleControls.h"

#include "platform/controls/OutOfView.h"

namespace platform::accessibility {
namespace {

// Any role without a case here falls through to Client.
QAccessible::Role qtRole(Role role) {
  switch (role) {
    case Role::PushButton: return QAccessible::Button;
    case Role::CheckBox: return QAccessible::CheckBox;
    case Role::PageTabList: return QAccessible::PageTabList;
    case Role::PageTab: return QAccessible::PageTab;
    case Role::ProgressBar: return QAccessible::ProgressBar;
  }
  return QAccessible::Client;
}

// A disabled control is never focusable, whatever its description says: enabled=false with
// focusable=true gives disabled=true and focusable=false. Only check boxes are checkable and only
// tabs are selectable.
QAccessible::State qtState(const State& s, Role role) {
  QAccessible::State state;
  state.disabled = !s.enabled;
  state.focusable = s.focusable && s.enabled;
  state.checkable = role == Role::CheckBox;
  state.checked = s.checked;
  state.selectable = role == Role::PageTab;
  state.selected = s.selected;
  return state;
}

// Empty when the host window is gone (the QPointer has cleared) or it holds no control. Each call
// describes the control anew, so every answer follows the control's present state rather than a
// stored copy.
std::optional<Description> describeHost(UserControl::Host* host) {
  if (!host || !host->control()) return std::nullopt;
  return describe(*host->control());
}

// One item of a control (a tab), answering from the control's description each time it is asked.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Holds the host weakly and only an index, not the item. Once the control has fewer items than
  // `index`, the interface turns invalid instead of answering for a removed tab.
  ItemAccessible(UserControl::Host* host, int index) : host_(host), index_(index) {}

  bool isValid() const override { return item().has_value(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return host_ ? QAccessible::queryAccessibleInterface(host_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    const auto it = item();
    return it && t == QAccessible::Name ? it->name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const auto it = item();
    if (!it || !host_) return {};
    // The item's rectangle is given by its edges, in the host's coordinates: left 10 and right 70
    // give a width of 60. It is then shifted by the host's global origin.
    const QRect local(it->rect.left, it->rect.top, it->rect.right - it->rect.left, it->rect.bottom - it->rect.top);
    return local.translated(host_->mapToGlobal(QPoint(0, 0)));
  }
  // Stays PageTab once the item is gone, so the role does not change under a client that still
  // holds the interface.
  QAccessible::Role role() const override { return qtRole(item() ? item()->role : Role::PageTab); }
  QAccessible::State state() const override {
    const auto it = item();
    if (!it) return {};
    QAccessible::State s = qtState(it->state, it->role);
    // The strip's focus is on its selected tab; the tabs are seen and reached with the strip.
    const QAccessibleInterface* strip = parent();
    // With no strip interface, `own` is all false, so the tab is neither focusable, nor focused,
    // nor hidden.
    const QAccessible::State own = strip ? strip->state() : QAccessible::State();
    s.focusable = s.focusable && own.focusable;
    // Only the selected tab reports focus, and only while the strip has it.
    s.focused = it->state.selected && own.focused;
    s.invisible = own.invisible;
    s.offscreen = own.offscreen;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  // Both actions do nothing when the control has no press handler. Press selects this item by its
  // index even when the strip is not focusable.
  void doAction(const QString& name) override {
    const auto described = describeHost(host_.data());
    if (!described || !described->press) return;
    if (name == pressAction()) {
      described->press(index_);
    } else if (name == setFocusAction() && state().focusable) {
      // Focusing a tab focuses the strip on it: the strip's focus is always on its selected tab.
      described->press(index_);
      if (host_) host_->setFocus(Qt::OtherFocusReason);
    }
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const auto it = item();
    // Only the press action has a key binding, and only when the item declares one.
    if (name != pressAction() || !it || it->keyBinding.isEmpty()) return {};
    return {it->keyBinding};
  }

 private:
  std::optional<Item> item() const {
    const auto described = describeHost(host_.data());
    // `index_` is never negative, because `child` rejects negative indices before making an item.
    if (!described || index_ >= static_cast<int>(described->items.size())) return std::nullopt;
    return described->items[static_cast<std::size_t>(index_)];
  }

  QPointer<UserControl::Host> host_;
  int index_;
};

}  // namespace

UserControlAccessible::UserControlAccessible(UserControl::Host* host) : QAccessibleWidget(host), host_(host) {}

// Zeros are slots whose item interface was never asked for; only registered ids are deleted.
UserControlAccessible::~UserControlAccessible() {
  for (QAccessible::Id id : items_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

// 0 when there is no description, so the children are then only the widget's own.
int UserControlAccessible::itemCount() const {
  const auto described = describeHost(host_.data());
  return described ? static_cast<int>(described->items.size()) : 0;
}

QAccessible::Role UserControlAccessible::role() const {
  const auto described = describeHost(host_.data());
  return described ? qtRole(described->role) : QAccessibleWidget::role();
}

QString UserControlAccessible::text(QAccessible::Text t) const {
  const auto described = describeHost(host_.data());
  if (described && t == QAccessible::Name) return described->name;
  return QAccessibleWidget::text(t);
}

// The description's enabled, focusable and checked state replace Qt's. The parked check comes
// last, so it overrides even a described focusable.
QAccessible::State UserControlAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  if (const auto described = describeHost(host_.data())) {
    const QAccessible::State own = qtState(described->state, described->role);
    s.disabled = own.disabled;
    s.focusable = own.focusable;
    s.checkable = own.checkable;
    s.checked = own.checked;
  }
  // A control parked outside its window's client area is neither seen nor reached.
  if (liesOutsideWindow(widget())) {
    s.invisible = true;
    s.offscreen = true;
    s.focusable = false;
  }
  return s;
}

// Items come first, then the widget's children: with 3 items, index 4 is widget child 1.
int UserControlAccessible::childCount() const { return itemCount() + QAccessibleWidget::childCount(); }

QAccessibleInterface* UserControlAccessible::child(int index) const {
  const int items = itemCount();
  if (index < 0) return nullptr;
  // A negative index was already rejected, so `index - items` is never below 0 here.
  if (index >= items) return QAccessibleWidget::child(index - items);
  // Item interfaces are made lazily and registered once, so the same index always returns the same
  // interface. The vector grows but never shrinks.
  if (items_.size() < static_cast<std::size_t>(items)) items_.resize(static_cast<std::size_t>(items), 0);
  QAccessible::Id& id = items_[static_cast<std::size_t>(index)];
  if (!id) id = QAccessible::registerAccessibleInterface(new ItemAccessible(host_.data(), index));
  return QAccessible::accessibleInterface(id);
}

// Items are searched first. A widget child's index is offset by the present item count, which
// mirrors the mapping in `child`.
int UserControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
  const int index = QAccessibleWidget::indexOfChild(child);
  return index < 0 ? -1 : index + itemCount();
}

// A tab under the point wins over a child window at the same spot. Asking may register item
// interfaces through `child`.
QAccessibleInterface* UserControlAccessible::childAt(int x, int y) const {
  for (int i = 0; i < itemCount(); ++i)
    if (QAccessibleInterface* item = child(i); item && item->rect().contains(x, y)) return item;
  return QAccessibleWidget::childAt(x, y);
}

QStringList UserControlAccessible::actionNames() const {
  const auto described = describeHost(host_.data());
  if (!described || !described->press) return QAccessibleWidget::actionNames();
  return {pressAction(), setFocusAction()};
}

// Press with -1 presses the control itself rather than an item. A disabled control ignores the
// press, but the action is still taken as handled.
void UserControlAccessible::doAction(const QString& actionName) {
  const auto described = describeHost(host_.data());
  if (described && described->press && actionName == pressAction()) {
    if (described->state.enabled) described->press(-1);
    return;
  }
  // Set focus is handled even without a description, following the combined state computed above.
  if (actionName == setFocusAction()) {
    if (state().focusable && host_) host_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

// Falls back to the widget's bindings for other actions or when the control declares no key.
QStringList UserControlAccessible::keyBindingsForAction(const QString& actionName) const {
  const auto described = describeHost(host_.data());
  if (!described || actionName != pressAction() || described->keyBinding.isEmpty())
    return QAccessibleWidget::keyBindingsForAction(actionName);
  return {described->keyBinding};
}

// Does nothing unless assistive technology is active and the control's widget is a host whose
// interface is a UserControlAccessible.
void announceSelectionMove(UserControl& control, int from, int to) {
  if (!QAccessible::isActive()) return;
  auto* host = dynamic_cast<UserControl::Host*>(control.widget());
  auto* strip = host ? dynamic_cast<UserControlAccessible*>(QAccessible::queryAccessibleInterface(host)) : nullptr;
  if (!strip) return;
  // Out-of-range indices are skipped, so a `from` of -1 (no earlier selection) sends no
  // SelectionRemove.
  const auto announce = [strip](int index, QAccessible::Event type) {
    if (index < 0 || index >= strip->itemCount()) return;
    QAccessibleEvent event(strip->child(index), type);
    QAccessible::updateAccessibility(&event);
  };
  // Removal is announced before the addition, then the strip's own change. The name is announced
  // too because it comes from the description, which may follow the selection.
  announce(from, QAccessible::SelectionRemove);
  announce(to, QAccessible::SelectionAdd);
  QAccessibleEvent within(host, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&within);
  QAccessibleEvent name(host, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
  // The new tab is announced as focused only while the strip has focus, matching the focused rule
  // in ItemAccessible::state.
  if (host->hasFocus()) announce(to, QAccessible::Focus);
}

}  // namespace platform::accessibility
