// SPDX-License-Identifier: MIT
#pragma once
// A list view in report view: columns with headings, rows with a unique key, a text in the
// first column and sub-items in the further columns.
#include "platform/controls/Control.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class ListView;

// One row. Sub-item n is shown in column n + 1.
class ListItem {
 public:
  QString Key() const { return key_; }
  QString Text() const;
  // A small mark drawn at the right end of the row's first cell ("HSK 3"); `spoken` is what a
  // screen reader hears for it. An empty mark removes it.
  void setMark(const QString& mark, const QString& spoken);
  QString Mark() const;

  class SubItems {
   public:
    // Shows `text` in column index + 1 of the row (index from 1); sub-items between the last
    // one and `index` stay empty.
    void Add(int index, const QString& text);
    int Count() const;
    // The text of sub-item `index` (from 1); empty when there is none.
    QString Item(int index) const;

   private:
    friend class ListItem;
    explicit SubItems(QTreeWidgetItem* row) : row_(row) {}
    QTreeWidgetItem* row_;
  };
  SubItems& ListSubItems() { return subItems_; }
  const SubItems& ListSubItems() const { return subItems_; }

  // Makes the row the list's selected and current row and scrolls it into view.
  void Select();

 private:
  friend class ListView;
  ListItem(QString key, QTreeWidgetItem* row) : key_(std::move(key)), row_(row), subItems_(row) {}
  QString key_;
  QTreeWidgetItem* row_;
  SubItems subItems_;
};

class ListView : public Control {
 public:
  explicit ListView(QWidget* parent = nullptr);
  ~ListView() override;

  class Columns {
   public:
    // Puts a column at position `index` (from 1; beyond the end it is appended) with a key, a
    // heading and a width in twips; a width below 0 gives the default width.
    void Add(int index, const QString& key, const QString& heading, int widthTwips = -1);
    int Count() const;
    QString Key(int index) const;
    QString Heading(int index) const;
    int WidthTwips(int index) const;

   private:
    friend class ListView;
    explicit Columns(QTreeWidget* view) : view_(view) {}
    QTreeWidget* view_;
    QStringList keys_;
  };

  class Items {
   public:
    // Appends a row showing `text` in the first column and returns it. When a row with the same
    // key (compared exactly) is in the list, adds nothing and returns nullptr.
    ListItem* Add(const QString& key, const QString& text);
    // Removes every row; the columns stay.
    void Clear();
    int Count() const { return static_cast<int>(rows_.size()); }
    // Row `index` (from 1), or nullptr.
    ListItem* Item(int index) const;
    ListItem* Find(const QString& key) const { return byKey_.value(key); }

   private:
    friend class ListView;
    explicit Items(QTreeWidget* view) : view_(view) {}
    QTreeWidget* view_;
    std::vector<std::unique_ptr<ListItem>> rows_;
    QHash<QString, ListItem*> byKey_;
  };

  Columns& ColumnHeaders() { return columns_; }
  Items& ListItems() { return items_; }

  // The current row (the one the keyboard or the last click chose), or nullptr.
  ListItem* SelectedItem() const;
  // Called with the row that was double-clicked or on which Enter was pressed.
  void setActivatedHandler(std::function<void(ListItem& item)> handler);

  // Default width of a column added without one.
  static constexpr int kDefaultColumnWidthTwips = 1440;

 private:
  ListItem* itemOf(const QTreeWidgetItem* row) const;

  Columns columns_;
  Items items_;
  std::function<void(ListItem&)> activated_;
};

}  // namespace platform
