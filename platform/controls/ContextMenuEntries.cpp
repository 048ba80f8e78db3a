// SPDX-License-Identifier: MIT
#include "ContextMenuEntries.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform {
namespace {

using EntrySource = std::function<QList<MenuEntry>()>;

// The menu the widget shows of its own: a text box's or a page's copy and select-all; none for
// other widgets. The pointer's menu on a scrolling widget comes to its viewport, at `pos` there;
// the keyboard's to the widget itself.
QMenu* standardMenu(QWidget* widget, QPoint pos) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->createStandardContextMenu();
  auto* text = qobject_cast<QTextEdit*>(widget);
  if (!text) text = qobject_cast<QTextEdit*>(widget->parentWidget());
  if (text) return text->createStandardContextMenu(widget == text ? text->viewport()->rect().center() : pos);
  return new QMenu;
}

// One per control: shows the control's own menu with the entries of every source below it.
class MenuExtender : public QObject {
 public:
  explicit MenuExtender(QWidget* owner) : QObject(owner) {}

  void add(EntrySource source) { sources_.push_back(std::move(source)); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    std::unique_ptr<QMenu> menu(standardMenu(widget, request->pos()));
    for (const EntrySource& source : sources_) {
      const QList<MenuEntry> entries = source();
      if (!menu->isEmpty() && !entries.isEmpty()) menu->addSeparator();
      for (const MenuEntry& entry : entries) {
        QAction* action = menu->addAction(entry.caption);
        if (entry.checked) {
          action->setCheckable(true);
          action->setChecked(entry.checked());
        }
        QObject::connect(action, &QAction::triggered, action, entry.chosen);
      }
    }
    if (menu->isEmpty()) return false;
    menu->exec(request->globalPos());
    return true;
  }

 private:
  std::vector<EntrySource> sources_;
};

MenuExtender* extenderOf(const QWidget* widget) {
  for (QObject* child : widget->children())
    if (auto* extender = dynamic_cast<MenuExtender*>(child)) return extender;
  return nullptr;
}

}  // namespace

void addContextMenuEntries(Control& control, const QList<MenuEntry>& entries) {
  addContextMenuEntries(control, [entries] { return entries; });
}

void addContextMenuEntries(Control& control, std::function<QList<MenuEntry>()> entries) {
  QWidget* widget = control.widget();
  if (!widget) return;
  MenuExtender* extender = extenderOf(widget);
  if (!extender) {
    extender = new MenuExtender(widget);
    widget->installEventFilter(extender);
    // A list's right-button click reaches its viewport, the Menu key the list itself.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(extender);
  }
  extender->add(std::move(entries));
}

}  // namespace platform
