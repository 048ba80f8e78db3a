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

class MenuExtender : public QObject {
 public:
  MenuExtender(QWidget* owner, std::function<QList<MenuEntry>()> entries) : QObject(owner), entries_(std::move(entries)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* owner = static_cast<QWidget*>(parent());
    const auto* request = static_cast<QContextMenuEvent*>(event);
    std::unique_ptr<QMenu> menu;
    if (auto* edit = qobject_cast<QLineEdit*>(owner)) menu.reset(edit->createStandardContextMenu());
    else if (auto* text = qobject_cast<QTextEdit*>(owner)) menu.reset(text->createStandardContextMenu(text->viewport()->mapFromGlobal(request->globalPos())));
    else menu = std::make_unique<QMenu>();
    const QList<MenuEntry> entries = entries_();
    if (!menu->isEmpty() && !entries.isEmpty()) menu->addSeparator();
    for (const MenuEntry& entry : entries) {
      QAction* action = menu->addAction(entry.caption);
      QObject::connect(action, &QAction::triggered, action, entry.chosen);
    }
    if (menu->isEmpty()) return false;
    menu->exec(request->globalPos());
    return true;
  }

 private:
  std::function<QList<MenuEntry>()> entries_;
};

}  // namespace

void addContextMenuEntries(Control& control, const QList<MenuEntry>& entries) {
  addContextMenuEntries(control, [entries] { return entries; });
}

void addContextMenuEntries(Control& control, std::function<QList<MenuEntry>()> entries) {
  QWidget* widget = control.widget();
  if (!widget) return;
  widget->installEventFilter(new MenuExtender(widget, entries));
  // A scrolling view takes the pointer's menu request on its viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->installEventFilter(new MenuExtender(widget, entries));
}

}  // namespace platform
