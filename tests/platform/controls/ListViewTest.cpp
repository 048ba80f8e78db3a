#include "platform/controls/ListView.h"

#include <gtest/gtest.h>

namespace {

using platform::ListView;

TEST(ListView, ColumnsTakeTheirPositionHeadingAndWidth) {
  ListView list;
  list.ColumnHeaders().Add(1, "Name", "文字");
  list.ColumnHeaders().Add(2, "Description", "解释", 6000);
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

  platform::ListItem* row = list.ListItems().Add("中", "中");
  ASSERT_NE(row, nullptr);
  row->ListSubItems().Add(1, "4");
  row->ListSubItems().Add(2, "zhong");
  EXPECT_EQ(row->Text(), "中");
  EXPECT_EQ(row->ListSubItems().Item(1), "4");
  EXPECT_EQ(row->ListSubItems().Item(2), "zhong");

  // A taken key fails and adds nothing; keys are compared exactly.
  EXPECT_EQ(list.ListItems().Add("中", "other"), nullptr);
  EXPECT_EQ(list.ListItems().Count(), 1);
  EXPECT_EQ(list.ListItems().Item(1)->Text(), "中");
  ASSERT_NE(list.ListItems().Add("abc", "abc"), nullptr);
  ASSERT_NE(list.ListItems().Add("ABC", "ABC"), nullptr);
  EXPECT_EQ(list.ListItems().Count(), 3);
}

TEST(ListView, ClearRemovesRowsAndKeepsColumns) {
  ListView list;
  list.ColumnHeaders().Add(1, "Name", "词语");
  list.ListItems().Add("a", "a");
  list.ListItems().Add("b", "b");
  list.ListItems().Clear();
  EXPECT_EQ(list.ListItems().Count(), 0);
  EXPECT_EQ(list.ColumnHeaders().Count(), 1);
  // A key can be used again after the list was emptied.
  EXPECT_NE(list.ListItems().Add("a", "a"), nullptr);
}

}  // namespace
