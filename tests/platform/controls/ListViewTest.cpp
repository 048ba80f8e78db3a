// SPDX-License-Identifier: MIT
#include "platform/controls/ListView.h"

#include "WheelSink.h"

#include <QAbstractScrollArea>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using platform::ListView;

// Add takes a 1-based position, a key and a heading, with an optional width in twips; with no
// width the column reports the default, as the first check on widths shows.
TEST(ListView, ColumnsTakeTheirPositionHeadingAndWidth) {
  ListView list;
  list.ColumnHeaders().Add(1, "Name", "文字");
  list.ColumnHeaders().Add(2, "Description", "解释", 6000);
  // Position 2 already holds Description, so Inserted goes before it and Description moves to
  // position 3, keeping its 6000-twip width.
  list.ColumnHeaders().Add(2, "Inserted", "中间", 3000);
  ASSERT_EQ(list.ColumnHeaders().Count(), 3);
  EXPECT_EQ(list.ColumnHeaders().Heading(1), "文字");
  EXPECT_EQ(list.ColumnHeaders().Heading(2), "中间");
  EXPECT_EQ(list.ColumnHeaders().Key(3), "Description");
  EXPECT_EQ(list.ColumnHeaders().WidthTwips(1), ListView::kDefaultColumnWidthTwips);
  EXPECT_EQ(list.ColumnHeaders().WidthTwips(2), 3000);
  EXPECT_EQ(list.ColumnHeaders().WidthTwips(3), 6000);
}

TEST(ListView, RowsHaveUniqueKeysAndSubItemsInTheFollowingColumns) {
  ListView list;
  for (int i = 1; i <= 3; ++i) list.ColumnHeaders().Add(i, QString::number(i), QString::number(i));

  // Add takes the key first and the text second, and returns the new row, or null when the key is
  // already used.
  platform::ListItem* row = list.ListItems().Add("中", "中");
  ASSERT_NE(row, nullptr);
  // Sub-item 1 fills the column after the row's own text, so with three columns sub-items 1 and 2
  // fill columns 2 and 3.
  row->ListSubItems().Add(1, "4");
  row->ListSubItems().Add(2, "zhong");
  EXPECT_EQ(row->Text(), "中");
  EXPECT_EQ(row->ListSubItems().Item(1), "4");
  EXPECT_EQ(row->ListSubItems().Item(2), "zhong");

  // A taken key fails and adds nothing; keys are compared exactly.
  EXPECT_EQ(list.ListItems().Add("中", "other"), nullptr);
  EXPECT_EQ(list.ListItems().Count(), 1);
  EXPECT_EQ(list.ListItems().Item(1)->Text(), "中");
  // abc and ABC both get rows because keys differ by case, which makes three rows in all.
  ASSERT_NE(list.ListItems().Add("abc", "abc"), nullptr);
  ASSERT_NE(list.ListItems().Add("ABC", "ABC"), nullptr);
  EXPECT_EQ(list.ListItems().Count(), 3);
}

TEST(ListView, ClearRemovesRowsAndKeepsColumns) {
  ListView list;
  list.ColumnHeaders().Add(1, "Name", "词语");
  list.ListItems().Add("a", "a");
  list.ListItems().Add("b", "b");
  // Clear empties the rows only, so the one column stays.
  list.ListItems().Clear();
  EXPECT_EQ(list.ListItems().Count(), 0);
  EXPECT_EQ(list.ColumnHeaders().Count(), 1);
  // A key can be used again after the list was emptied.
  EXPECT_NE(list.ListItems().Add("a", "a"), nullptr);
}

// The list sits in a WheelSink, and turnWheel passes each turn up to it only when the list does
// not accept it. A count of zero at the end shows that the list kept every turn, including those
// it had nothing to scroll for.
TEST(ListView, KeepsEveryWheelTurnOverItEvenAtTheEndOfItsRange) {
  suite::test::WheelSink window;
  ListView list(&window);
  list.moveTwips(0, 0, 3000, 1500);
  list.ColumnHeaders().Add(1, "Name", "文字");
  window.show();
  auto* view = static_cast<QAbstractScrollArea*>(list.widget());
  const QPoint middle = view->viewport()->rect().center();

  // The list has no rows yet, so this down notch and the up notch after it have nothing to scroll.
  suite::test::turnWheel(view->viewport(), middle, -1);  // nothing to scroll
  suite::test::turnWheel(view->viewport(), middle, 1);
  for (int i = 0; i < 40; ++i) list.ListItems().Add(QString::number(i), QString::number(i));
  // This lets the view lay out the forty new rows, so the scroll bar has its range before its
  // maximum is read.
  QApplication::processEvents();
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  for (int i = 0; i < 20; ++i) suite::test::turnWheel(view->viewport(), middle, -1);  // down to the end and past it
  EXPECT_EQ(bar->value(), bar->maximum());
  suite::test::turnWheel(bar, bar->rect().center(), -1);  // over the scroll bar at its end
  EXPECT_EQ(window.turns, 0);
  // One notch up moves off the end, so the turns kept at the end did not stop the list from
  // scrolling.
  suite::test::turnWheel(view->viewport(), middle, 1);  // and it still scrolls
  EXPECT_LT(bar->value(), bar->maximum());
}

// Each column is 600 twips wide, which is 40 pixels at 96 dots per inch, too narrow for the long
// description.
TEST(ListView, ACellCutByItsColumnShowsItsWholeTextOnHover) {
  ListView list;
  list.ColumnHeaders().Add(1, "Name", "词语", 600);
  list.ColumnHeaders().Add(2, "Description", "解释", 600);
  const QString whole = QStringLiteral("比喻做事不专心，一边做着这个，一边又想着那个");
  platform::ListItem* row = list.ListItems().Add("a", "一");
  row->ListSubItems().Add(1, whole);
  list.widget()->resize(400, 200);
  list.widget()->show();
  auto* view = static_cast<QTreeWidget*>(list.widget());
  // This sends the ToolTip help event a real hover would send: to the viewport, at the cell's
  // centre, with the matching global position.
  const auto hover = [&](int column) {
    const QRect cell = view->visualRect(view->model()->index(0, column));
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &help);
  };
  hover(0);  // fits its column: no tooltip
  EXPECT_TRUE(QToolTip::text().isEmpty());
  hover(1);
  EXPECT_EQ(QToolTip::text(), whole);
  // The tooltip text is shared by the whole application, so it is hidden here to keep it from
  // carrying over.
  QToolTip::hideText();
}

}  // namespace
