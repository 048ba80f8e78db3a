// SPDX-License-Identifier: MIT
#include "ListView.h"

#include "KeepsWheel.h"

#include "platform/Units.h"
#include "platform/accessibility/IntrinsicControlAccessible.h"

#include <QHelpEvent>
#include <QHeaderView>
#include <QToolTip>
#include <QTreeWidget>

namespace platform {
namespace {

// The list's window: it keeps the wheel turns made over it, and a cell whose text its column
// cuts shows the whole text as a tooltip.
class ReportView : public KeepsWheel<QTreeWidget> {
 public:
  using KeepsWheel::KeepsWheel;

 protected:
  bool viewportEvent(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return KeepsWheel::viewportEvent(event);
    showCutCell(*static_cast<QHelpEvent*>(event));
    return true;
  }

 private:
  void showCutCell(const QHelpEvent& help) {
    const QModelIndex index = indexAt(help.pos());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = visualRect(index);
    if (text.isEmpty() || !isCut(index, cell)) {
      QToolTip::hideText();
      return;
    }
    QToolTip::showText(help.globalPos(), text, viewport(), cell);
  }

  bool isCut(const QModelIndex& index, const QRect& cell) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = cell;
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > cell.width();
  }
};

}  // namespace

QString ListItem::Text() const { return row_->text(0); }

void ListItem::SubItems::Add(int index, const QString& text) {
  if (index < 1) return;
  row_->setText(index, text);
}

int ListItem::SubItems::Count() const { return qMax(0, row_->columnCount() - 1); }

QString ListItem::SubItems::Item(int index) const {
  return index >= 1 ? row_->text(index) : QString();
}

void ListItem::Select() {
  QTreeWidget* view = row_->treeWidget();
  if (!view) return;
  view->setCurrentItem(row_);
  view->scrollToItem(row_);
}

ListView::ListView(QWidget* parent)
    : Control(new ReportView(parent)),
      columns_(static_cast<QTreeWidget*>(widget())),
      items_(static_cast<QTreeWidget*>(widget())) {
  auto* view = static_cast<QTreeWidget*>(widget());
  // Report view: a flat list of rows under one heading per column.
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setUniformRowHeights(true);
  view->setAllColumnsShowFocus(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setColumnCount(0);
  view->header()->setStretchLastSection(false);
  view->header()->setSectionsMovable(false);
}

ListView::~ListView() {
  // The rows' Qt items belong to the view; drop our handles first.
  items_.byKey_.clear();
  items_.rows_.clear();
}

void ListView::Columns::Add(int index, const QString& key, const QString& heading, int widthTwips) {
  const int count = static_cast<int>(keys_.size());
  const int at = (index >= 1 && index <= count) ? index - 1 : count;
  QStringList headings;
  for (int i = 0; i < count; ++i) headings << view_->headerItem()->text(i);
  QList<int> widths;
  for (int i = 0; i < count; ++i) widths << view_->columnWidth(i);

  keys_.insert(at, key);
  headings.insert(at, heading);
  widths.insert(at, twipsToPixels(widthTwips >= 0 ? widthTwips : kDefaultColumnWidthTwips));
  view_->setColumnCount(count + 1);
  view_->setHeaderLabels(headings);
  for (int i = 0; i <= count; ++i) view_->setColumnWidth(i, widths[i]);
}

int ListView::Columns::Count() const { return static_cast<int>(keys_.size()); }

QString ListView::Columns::Key(int index) const { return keys_.value(index - 1); }

QString ListView::Columns::Heading(int index) const {
  return index >= 1 && index <= Count() ? view_->headerItem()->text(index - 1) : QString();
}

int ListView::Columns::WidthTwips(int index) const {
  return index >= 1 && index <= Count() ? pixelsToTwips(view_->columnWidth(index - 1)) : 0;
}

ListItem* ListView::Items::Add(const QString& key, const QString& text) {
  if (byKey_.contains(key)) return nullptr;
  auto* row = new QTreeWidgetItem(view_, QStringList{text});
  rows_.push_back(std::unique_ptr<ListItem>(new ListItem(key, row)));
  ListItem* item = rows_.back().get();
  byKey_.insert(key, item);
  accessibility::announceRowAdded(view_, Count() - 1);
  return item;
}

void ListView::Items::Clear() {
  byKey_.clear();
  rows_.clear();
  view_->clear();
}

ListItem* ListView::Items::Selected() const {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  if (selected.isEmpty()) return nullptr;
  for (const auto& row : rows_)
    if (row->row_ == selected.first()) return row.get();
  return nullptr;
}

ListItem* ListView::Items::Item(int index) const {
  return index >= 1 && index <= Count() ? rows_[index - 1].get() : nullptr;
}

}  // namespace platform
