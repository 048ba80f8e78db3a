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
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    area->viewport()->installEventFilter(new MenuExtender(area->viewport(), entries));
}

}  // namespace platform
