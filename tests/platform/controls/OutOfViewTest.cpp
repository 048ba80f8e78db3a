// SPDX-License-Identifier: MIT
// Controls parked wholly outside their window's client area take no focus: Tab passes them by,
// they get their focus back in view, and a focus left on one moved out goes on to a control in view.
#include "platform/controls/OutOfView.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::TextBox;

class OutOfView : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 200);
    for (auto& box : boxes) box = std::make_unique<TextBox>(&window);
    boxes[0]->moveTwips(150, 150, 1500, 300);    // in view
    boxes[1]->moveTwips(-9000, 150, 1500, 300);  // a page parked to the left
    boxes[2]->moveTwips(150, 1500, 1500, 300);   // in view
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget* widget(int i) const { return boxes[i]->widget(); }
  static QWidget* focus() { return QApplication::focusWidget(); }

  QWidget window;
  std::unique_ptr<TextBox> boxes[3];
};

TEST_F(OutOfView, TellsWhatLiesWhollyOutsideTheWindow) {
  EXPECT_FALSE(platform::liesOutsideWindow(widget(0)));
  EXPECT_TRUE(platform::liesOutsideWindow(widget(1)));
  EXPECT_FALSE(platform::liesOutsideWindow(&window));
  // One pixel still inside is in view; right and bottom edges lie outside.
  widget(1)->move(-widget(1)->width() + 1, 10);
  EXPECT_FALSE(platform::liesOutsideWindow(widget(1)));
  widget(1)->move(300, 10);
  EXPECT_TRUE(platform::liesOutsideWindow(widget(1)));
}

TEST_F(OutOfView, TabPassesParkedControlsByAndReachesThemBackInView) {
  EXPECT_EQ(widget(1)->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(platform::focusPolicyInView(widget(1)), Qt::StrongFocus);
  widget(0)->setFocus();
  QTest::keyClick(widget(0), Qt::Key_Tab);
  EXPECT_EQ(focus(), widget(2));
  QTest::keyClick(widget(2), Qt::Key_Tab);
  EXPECT_EQ(focus(), widget(0));

  boxes[1]->setLeft(150 + 1500 + 150);  // the page comes into view
  EXPECT_EQ(widget(1)->focusPolicy(), Qt::StrongFocus);
  QTest::keyClick(widget(0), Qt::Key_Tab);
  EXPECT_EQ(focus(), widget(1));
}

TEST_F(OutOfView, APolicySetWhileParkedHoldsInView) {
  platform::setFocusPolicyInView(widget(1), Qt::ClickFocus);
  EXPECT_EQ(widget(1)->focusPolicy(), Qt::NoFocus);
  boxes[1]->setLeft(150);
  EXPECT_EQ(widget(1)->focusPolicy(), Qt::ClickFocus);
}

TEST_F(OutOfView, AListGetsItsOwnPolicyBackThoughItsPageHandsItsFocusToIt) {
  platform::ListView list(&window);
  list.moveTwips(-9000, 150, 1500, 1500);
  list.widget()->show();  // made after its window was shown
  EXPECT_EQ(list.widget()->focusPolicy(), Qt::NoFocus);
  list.setLeft(150);
  EXPECT_EQ(list.widget()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(OutOfView, AFocusMovedOutOfViewGoesOnToTheNextControlInView) {
  widget(0)->setFocus();
  boxes[0]->setLeft(-9000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return focus() != widget(0); }));
  EXPECT_EQ(focus(), widget(2));

  // With nothing left in view the focus goes nowhere rather than into a box nobody sees.
  boxes[2]->setLeft(-9000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return focus() != widget(2); }));
  EXPECT_EQ(focus(), nullptr);
}

TEST_F(OutOfView, ShrinkingTheWindowParksWhatItNoLongerShows) {
  window.resize(300, 90);  // the third box starts at y = 100
  EXPECT_EQ(widget(2)->focusPolicy(), Qt::NoFocus);
  window.resize(300, 200);
  EXPECT_EQ(widget(2)->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
