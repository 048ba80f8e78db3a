// SPDX-License-Identifier: MIT
#include "ContextMenuEntries.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QWidget>

#include <memory>

namespace platform {
namespace {

// The control's own menu: a text box's undo, cut, copy and paste, a page's copy and select all.
QMenu* standardMenu(QWidget* widget, const QPoint& at) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->createStandardContextMenu();
  auto* text = qobject_cast<QTextEdit*>(widget);
  if (!text && widget->parentWidget()) text = qobject_cast<QTextEdit*>(widget->parentWidget());
  if (text) return text->createStandardContextMenu(text->viewport()->mapFrom(widget, at));
  return new QMenu;
}

class MenuExtender : public QObject {
 public:
  MenuExtender(QWidget* owner, QList<MenuEntry> entries) : QObject(owner), entries_(std::move(entries)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* widget = static_cast<QWidget*>(watched);
    std::unique_ptr<QMenu> menu(standardMenu(widget, static_cast<QContextMenuEvent*>(event)->pos()));
    if (!menu->isEmpty()) menu->addSeparator();
    for (const MenuEntry& entry : entries_) {
      QAction* action = menu->addAction(entry.caption);
      if (entry.checked) {
        action->setCheckable(true);
        action->setChecked(entry.checked());
      }
      QObject::connect(action, &QAction::triggered, action, entry.chosen);
    }
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }

 private:
  QList<MenuEntry> entries_;
};

}  // namespace

void addContextMenuEntries(Control& control, const QList<MenuEntry>& entries) {
  QWidget* widget = control.widget();
  if (!widget) return;
  auto* extender = new MenuExtender(widget, entries);
  widget->installEventFilter(extender);
  // A list's right-button click reaches its viewport, the Menu key the list itself.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(extender);
}

}  // namespace platform
