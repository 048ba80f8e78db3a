// SPDX-License-Identifier: MIT
#include "CharacterGrid.h"

#include "platform/drawing/FontResolver.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr int kNumberedKeys = 10;  // 1 to 9, then 0 for the tenth
constexpr QRgb kHoverFill = 0xFFE8F0FE;
constexpr QRgb kPressedFill = 0xFFC6D8FA;
constexpr QRgb kFrame = 0xFFB0B8C4;
constexpr QRgb kFocusFrame = 0xFF2A6FDB;
constexpr QRgb kNumberText = 0xFF808080;

QString numberOf(int index) { return QString::number((index + 1) % kNumberedKeys); }

// One cell: its character in the middle, in a numbered grid its number small in the corner.
class Cell : public QAbstractButton {
 public:
  Cell(QWidget* parent, const QString& text, const QString& number) : QAbstractButton(parent), number_(number) {
    setText(text);
    setAccessibleName(number.isEmpty() ? text : number + u' ' + text);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor fill = isDown() ? QColor::fromRgb(kPressedFill) : underMouse() ? QColor::fromRgb(kHoverFill) : Qt::white;
    p.setPen(QPen(QColor::fromRgb(hasFocus() ? kFocusFrame : kFrame), hasFocus() ? 2.0 : 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(box, 3, 3);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
    if (!number_.isEmpty()) {
      QFont small = font();
      small.setPointSizeF(font().pointSizeF() * 0.45);
      p.setFont(small);
      p.setPen(QColor::fromRgb(kNumberText));
      p.drawText(box.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, number_);
    }
  }

 private:
  QString number_;
};

}  // namespace

class CharacterGrid::View : public QScrollArea {
 public:
  explicit View(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The cells are the Tab stop; the area itself takes the focus only to hand it on to its
    // current cell (a click on its background, its label's access key).
    setFocusPolicy(Qt::ClickFocus);
    // The area fills its background and draws its frame; the viewport and the cells' sheet are
    // see-through. An opaque viewport is left out of its frame's painting with its edges rounded
    // out to whole device pixels, which at 1.5x took the frame's right and bottom lines.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
  }

  std::function<void(const QString&)> chosen;
  QList<CellAction> cellMenu;
  std::vector<Cell*> cells;
  QFont cellFont = toQFont({.name = QStringLiteral("黑体"), .size = 16});
  int side = 36;
  bool numbered = false;
  int current = 0;

  void setGroups(const QList<Group>& groups) {
    // Later: the cell whose choice led here may still be in its click handler.
    if (QWidget* old = takeWidget()) {
      old->hide();
      old->deleteLater();
    }
    cells.clear();
    positions_.clear();
    current = 0;
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    // From the area's own width: its viewport is not laid out before it is first shown.
    const int usable = width() - 2 * frameWidth() - 8 - verticalScrollBar()->sizeHint().width();
    const int columns = std::max(1, usable / (side + 2));
    int row = 0;
    for (const Group& group : groups) {
      if (!group.heading.isEmpty()) {
        auto* heading = new QLabel(group.heading, content);
        grid->addWidget(heading, row++, 0, 1, columns);
      }
      for (qsizetype i = 0; i < group.items.size(); ++i) {
        const int index = int(cells.size());
        auto* cell = new Cell(content, group.items[i], numbered && index < kNumberedKeys ? numberOf(index) : QString());
        cell->setFont(cellFont);
        cell->setFixedSize(side, side);
        cell->installEventFilter(this);
        QObject::connect(cell, &QAbstractButton::clicked, this, [this, index] { choose(index); });
        cell->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(cell, &QWidget::customContextMenuRequested, this, [this, cell](QPoint) { showCellMenu(cell); });
        const int column = int(i % columns);
        if (i > 0 && column == 0) ++row;
        grid->addWidget(cell, row, column);
        cells.push_back(cell);
        positions_.push_back({row, column});
      }
      if (!group.items.isEmpty()) ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(columns, 1);
    setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on
    markCurrent(0);
  }

  // The cell's own menu (right button, Menu key, Shift+F10), below the cell.
  void showCellMenu(Cell* cell) {
    if (cellMenu.isEmpty()) return;
    QMenu menu;
    const QString text = cell->text();
    for (const CellAction& entry : cellMenu)
      QObject::connect(menu.addAction(entry.caption), &QAction::triggered, &menu, [&entry, text] { entry.chosen(text); });
    menu.exec(cell->mapToGlobal(cell->rect().bottomLeft()));
  }

  void choose(int index) {
    if (index < 0 || index >= int(cells.size())) return;
    markCurrent(index);
    if (chosen) chosen(cells[std::size_t(index)]->text());
  }

  void markCurrent(int index) {
    if (cells.empty()) return;
    cells[std::size_t(current)]->setFocusPolicy(Qt::ClickFocus);
    current = std::clamp(index, 0, int(cells.size()) - 1);
    cells[std::size_t(current)]->setFocusPolicy(Qt::StrongFocus);
  }

  void moveFocus(int index) {
    if (cells.empty()) return;
    markCurrent(index);
    Cell* cell = cells[std::size_t(current)];
    cell->setFocus(Qt::OtherFocusReason);
    ensureWidgetVisible(cell);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    if (cells.empty()) return QScrollArea::focusInEvent(event);
    moveFocus(current);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == watched) markCurrent(int(i));
    }
    if (event->type() != QEvent::KeyPress) return QScrollArea::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
      case Qt::Key_Left: moveFocus(current - 1); return true;
      case Qt::Key_Right: moveFocus(current + 1); return true;
      case Qt::Key_Up: moveFocus(verticalNeighbour(-1)); return true;
      case Qt::Key_Down: moveFocus(verticalNeighbour(+1)); return true;
      case Qt::Key_Home: moveFocus(0); return true;
      case Qt::Key_End: moveFocus(int(cells.size()) - 1); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: choose(current); return true;
      default: return QScrollArea::eventFilter(watched, event);
    }
  }

 private:
  struct Place {
    int row;
    int column;
  };

  // The cell of the next row above or below with cells, in the nearest column.
  int verticalNeighbour(int direction) const {
    const Place here = positions_[std::size_t(current)];
    int best = current;
    int bestRow = -1;
    for (int i = current + direction; i >= 0 && i < int(positions_.size()); i += direction) {
      const Place p = positions_[std::size_t(i)];
      if (p.row == here.row) continue;
      if (bestRow >= 0 && p.row != bestRow) break;
      bestRow = p.row;
      if (best == current || std::abs(p.column - here.column) < std::abs(positions_[std::size_t(best)].column - here.column))
        best = i;
    }
    return best;
  }

  std::vector<Place> positions_;
};

CharacterGrid::CharacterGrid(QWidget* parent) : Control(new View(parent)) { view_ = static_cast<View*>(widget()); }

void CharacterGrid::setGroups(const QList<Group>& groups) { view_->setGroups(groups); }
void CharacterGrid::setNumbered(bool numbered) {
  if (numbered == view_->numbered) return;
  view_->numbered = numbered;
  if (!numbered) return;
  // The number keys choose the first ten cells wherever the focus is in the window.
  for (int i = 0; i < kNumberedKeys; ++i) {
    auto* shortcut = new QShortcut(QKeySequence(numberOf(i)), view_);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, view_, [this, i] {
      if (view_->numbered) view_->choose(i);
    });
  }
}
void CharacterGrid::setCellLook(double points, int side) {
  view_->cellFont.setPointSizeF(points);
  view_->side = side;
}
void CharacterGrid::setChosenHandler(std::function<void(const QString&)> chosen) { view_->chosen = std::move(chosen); }
void CharacterGrid::setCellMenu(QList<CellAction> entries) { view_->cellMenu = std::move(entries); }
int CharacterGrid::itemCount() const { return int(view_->cells.size()); }
QString CharacterGrid::item(int index) const {
  return index >= 0 && index < itemCount() ? view_->cells[std::size_t(index)]->text() : QString();
}
void CharacterGrid::choose(int index) { view_->choose(index); }
void CharacterGrid::takeFocus() { view_->moveFocus(view_->current); }

}  // namespace platform
