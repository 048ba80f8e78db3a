// SPDX-License-Identifier: MIT
#include "ListView.h"

#include "KeepsWheel.h"

#include "platform/Units.h"
#include "platform/accessibility/IntrinsicControlAccessible.h"

#include <QApplication>
#include <QHelpEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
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
  // Only tooltip events are handled here; all others go to the base, which keeps the wheel
  // handling, and returning true keeps the default tooltip from showing.
  bool viewportEvent(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return KeepsWheel::viewportEvent(event);
    showCutCell(*static_cast<QHelpEvent*>(event));
    return true;
  }

 private:
  // Hides any tip already shown when the pointer is over no cell, an empty cell or a cell whose
  // text fits; passing `cell` makes the tip close once the pointer leaves that cell.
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

  // Compares the delegate's preferred width, computed with the view's own item options on this
  // cell's rect, against the cell's width; example: text needing 120 pixels in an 80-pixel column
  // counts as cut.
  bool isCut(const QModelIndex& index, const QRect& cell) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = cell;
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > cell.width();
  }
};

// Where a row keeps its mark.
constexpr int kMarkRole = Qt::UserRole + 1;
constexpr double kMarkFontScale = 0.8;
constexpr QRgb kMarkColour = 0x5A5A5A;  // 6.9:1 on white
// Pixels between the mark's text and its frame on each side, and between the frame and the cell's
// text.
constexpr int kMarkPadding = 3;

// Draws a cell's mark, small and framed, at the right end of the cell, the text beside it.
class MarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // A cell without a mark paints exactly as the standard delegate paints it.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString mark = index.data(kMarkRole).toString();
    if (mark.isEmpty()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QFont font = option.font;
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead,
    // never below 1; example: 10 points gives 8 points and 13 pixels gives 10.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * kMarkFontScale);
    else font.setPixelSize(std::max(1, int(font.pixelSize() * kMarkFontScale)));
    const QFontMetrics metrics(font);
    // Example: a mark 20 pixels wide gets a frame 26 pixels wide.
    const int width = metrics.horizontalAdvance(mark) + 2 * kMarkPadding;
    // The cell's background (and selection) across its whole width, then the text beside the mark.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // With the text cleared, the style draws only the background, selection and focus across the
    // full cell, so the band behind the mark matches the rest of the row.
    background.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);
    QStyleOptionViewItem text = option;
    // The text's rect ends the frame's width plus the padding before the cell's right edge: 29
    // pixels for a 26-pixel frame.
    text.rect.setRight(option.rect.right() - width - kMarkPadding);
    QStyledItemDelegate::paint(painter, text, index);
    // The frame ends one pixel inside the cell's right edge and is centred vertically on the cell
    // at the small font's line height.
    const QRect box(option.rect.right() - width - 1, option.rect.center().y() - metrics.height() / 2, width,
                    metrics.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    // On a selected row the mark takes the selection's text colour so it stays readable on the
    // highlight.
    const QColor colour = selected ? option.palette.highlightedText().color() : QColor(kMarkColour);
    painter->setPen(QPen(colour, 1));
    painter->setFont(font);
    // The half-pixel inset puts the one-pixel pen on whole pixels inside `box`.
    painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter->drawText(box, Qt::AlignCenter, mark);
    painter->restore();
  }
};

}  // namespace

QString ListItem::Text() const { return row_->text(0); }

// An empty mark clears the accessible text, so the row is read as usual; otherwise it is read as
// the row's text at this moment, then `spoken`.
void ListItem::setMark(const QString& mark, const QString& spoken) {
  row_->setData(0, kMarkRole, mark);
  row_->setData(0, Qt::AccessibleTextRole, mark.isEmpty() ? QVariant() : QVariant(row_->text(0) + u' ' + spoken));
}

QString ListItem::Mark() const { return row_->data(0, kMarkRole).toString(); }

// Sub-items are numbered from 1 by column; index 0, the row's own text, and below are ignored.
void ListItem::SubItems::Add(int index, const QString& text) {
  if (index < 1) return;
  row_->setText(index, text);
}

// The row's columns minus its main one; qMax keeps a row with no columns at 0 rather than -1.
int ListItem::SubItems::Count() const { return qMax(0, row_->columnCount() - 1); }

QString ListItem::SubItems::Item(int index) const {
  return index >= 1 ? row_->text(index) : QString();
}

// Makes the row the current one and scrolls it into view; nothing happens for a row no longer in a
// view.
void ListItem::Select() {
  QTreeWidget* view = row_->treeWidget();
  if (!view) return;
  view->setCurrentItem(row_);
  view->scrollToItem(row_);
}

// Both collections hold the same tree widget, which Control owns or its parent does.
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
  // The list starts without columns; Columns::Add creates each one.
  view->setColumnCount(0);
  view->header()->setStretchLastSection(false);
  view->header()->setSectionsMovable(false);
  // Marks are drawn in the first column only, the one that holds the row's text.
  view->setItemDelegateForColumn(0, new MarkDelegate(view));
}

ListView::~ListView() {
  // The rows' Qt items belong to the view; drop our handles first.
  items_.byKey_.clear();
  items_.rows_.clear();
}

// The tree widget only changes its column count, so the existing headings and widths are read out,
// shifted around the new column and set again; example: with 3 columns, index 2 inserts at
// position 1, while index 0 or 9 appends at position 3; a negative width takes the default.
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

// 1-based; keys_.value yields an empty string for any index outside the range.
QString ListView::Columns::Key(int index) const { return keys_.value(index - 1); }

QString ListView::Columns::Heading(int index) const {
  return index >= 1 && index <= Count() ? view_->headerItem()->text(index - 1) : QString();
}

// 0 for an index outside 1 to Count().
int ListView::Columns::WidthTwips(int index) const {
  return index >= 1 && index <= Count() ? pixelsToTwips(view_->columnWidth(index - 1)) : 0;
}

// A key already in use adds nothing and returns nullptr; a new row is appended last in both the
// view and rows_, so its 0-based position is Count() - 1.
ListItem* ListView::Items::Add(const QString& key, const QString& text) {
  if (byKey_.contains(key)) return nullptr;
  auto* row = new QTreeWidgetItem(view_, QStringList{text});
  rows_.push_back(std::unique_ptr<ListItem>(new ListItem(key, row)));
  ListItem* item = rows_.back().get();
  byKey_.insert(key, item);
  accessibility::announceRowAdded(view_, Count() - 1);
  return item;
}

// The handles go before view->clear() deletes the Qt items they point to.
void ListView::Items::Clear() {
  byKey_.clear();
  rows_.clear();
  view_->clear();
}

// A linear search of every row; nullptr for a row that has no ListItem.
ListItem* ListView::itemOf(const QTreeWidgetItem* row) const {
  for (const auto& item : items_.rows_)
    if (item->row_ == row) return item.get();
  return nullptr;
}

ListItem* ListView::SelectedItem() const {
  const QTreeWidgetItem* current = static_cast<QTreeWidget*>(widget())->currentItem();
  return current ? itemOf(current) : nullptr;
}

// The connection is made only while no handler is held; the lambda reads activated_ at activation
// time, so a later handler replaces the earlier one.
void ListView::setActivatedHandler(std::function<void(ListItem& item)> handler) {
  auto* view = static_cast<QTreeWidget*>(widget());
  if (!activated_)
    QObject::connect(view, &QTreeWidget::itemActivated, view, [this](QTreeWidgetItem* row) {
      if (ListItem* item = itemOf(row); item && activated_) activated_(*item);
    });
  activated_ = std::move(handler);
}

// 1-based; nullptr for any index outside 1 to Count().
ListItem* ListView::Items::Item(int index) const {
  return index >= 1 && index <= Count() ? rows_[index - 1].get() : nullptr;
}

}  // namespace platform
