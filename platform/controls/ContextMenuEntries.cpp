// SPDX-License-Identifier: MIT
#include "ContextMenuEntries.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <memory>

namespace platform {
namespace {

class MenuExtender : public QObject {
 public:
  MenuExtender(QWidget* owner, QList<MenuEntry> entries) : QObject(owner), entries_(std::move(entries)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    std::unique_ptr<QMenu> menu(edit ? edit->createStandardContextMenu() : new QMenu);
    if (!menu->isEmpty()) menu->addSeparator();
    for (const MenuEntry& entry : entries_) {
      QAction* action = menu->addAction(entry.caption);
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
  widget->installEventFilter(new MenuExtender(widget, entries));
}

}  // namespace platform
