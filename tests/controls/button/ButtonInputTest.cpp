// SPDX-License-Identifier: MIT
#include "ButtonFixture.h"

#include <QStringList>

namespace {

class ButtonInput : public ButtonFixture {
 protected:
  void SetUp() override {
    ButtonFixture::SetUp();
    // Each handler is a generic lambda that ignores the event's arguments and appends its own
    // name, so seen records the order in which events fire; the names are string literals and
    // outlive the handlers.
    auto log = [this](const char* name) { return [this, name](auto&&...) { seen << QString::fromLatin1(name); }; };
    button->events.MouseDown = log("MouseDown");
    button->events.MouseMove = log("MouseMove");
    button->events.MouseUp = log("MouseUp");
    button->events.KeyDown = log("KeyDown");
    button->events.KeyUp = log("KeyUp");
    button->events.KeyPress = log("KeyPress");
    button->events.MouseOver = log("MouseOver");
    button->events.MouseOut = log("MouseOut");
    button->events.Click = log("Click");
  }
  // The hover timer notices the pointer has left.
  void waitForPointerOut() {
    // qWaitFor keeps processing events for up to 2000 ms, which gives the hover timer the chance
    // to fire once the pointer is parked.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !button->PointerOver(); }, 2000));
  }

  QStringList seen;
};

}  // namespace

TEST_F(ButtonInput, AQuickClickFromOutside) {
  moveTo({50, 12});
  EXPECT_TRUE(button->PointerOver());
  press({50, 12});
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateDown);
  release({50, 12});
  // The move raises MouseMove before MouseOver, and Click comes only after MouseUp.
  EXPECT_EQ(seen, (QStringList{"MouseMove", "MouseOver", "MouseDown", "MouseUp", "Click"}));
  EXPECT_TRUE(button->PointerOver());  // no movement while pressed
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);

  parkPointer();
  waitForPointerOut();
  EXPECT_EQ(seen.last(), QStringLiteral("MouseOut"));
  EXPECT_FALSE(button->PointerOver());
}

TEST_F(ButtonInput, DraggingOffPopsUpAndDoesNotClick) {
  moveTo({50, 12});
  press({50, 12});
  moveTo({60, 12}, Qt::LeftButton);
  EXPECT_FALSE(button->PointerOver());  // any movement while pressed ends the hover look
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateDown);
  parkPointer();
  // Sent straight to the widget, this move carries the left button as held and lies at (200, 60),
  // outside the 105 × 25 button, so the pressed button is drawn up again.
  QMouseEvent off(QEvent::MouseMove, QPointF(200, 60), QPointF(global({200, 60})), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(widget(), &off);
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);
  // Releasing outside the button ends the press without a Click.
  release({200, 60});
  EXPECT_FALSE(seen.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInput, RightAndMiddleButtonsNeverClick) {
  moveTo({50, 12});
  // Drops the entries from the hover movement, so that only the press events are compared.
  seen.clear();
  press({50, 12}, Qt::RightButton);
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);  // no repaint for the right button
  release({50, 12}, Qt::RightButton);
  EXPECT_EQ(seen, (QStringList{"MouseDown", "MouseUp"}));

  // The middle button does draw the down state, unlike the right one, yet it still raises no
  // Click.
  press({50, 12}, Qt::MiddleButton);
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateDown);
  release({50, 12}, Qt::MiddleButton);
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);
  EXPECT_FALSE(seen.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInput, SpaceBarClicksOnReleaseUnlessAnotherKeyCameBetween) {
  widget()->setFocus();
  QTest::keyPress(widget(), Qt::Key_Space);
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateDown);
  QTest::keyRelease(widget(), Qt::Key_Space);
  EXPECT_EQ(seen, (QStringList{"KeyDown", "KeyPress", "KeyUp", "Click"}));

  seen.clear();
  QTest::keyPress(widget(), Qt::Key_Space);
  // A second key while space is held cancels the click that the release of space would otherwise
  // give.
  QTest::keyPress(widget(), Qt::Key_X);
  QTest::keyRelease(widget(), Qt::Key_Space);
  EXPECT_FALSE(seen.contains(QStringLiteral("Click")));
}

TEST_F(ButtonInput, AccessKeyClicksOnlyWhileEnabled) {
  // The & marks S as the access key.
  button->setCaption(QStringLiteral("开始搜索(&S)"));
  widget()->setFocus();
  QTest::keyClick(widget(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(seen.count(QStringLiteral("Click")), 1);
  button->setEnabled(false);
  // Once the button is disabled, Alt+S sent to the window must not click again, so the count stays
  // at 1.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(seen.count(QStringLiteral("Click")), 1);
}

TEST_F(ButtonInput, CheckBoxTogglesAndStaysDown) {
  button->setCheckBoxBehaviour(true);
  moveTo({50, 12});
  press({50, 12});
  release({50, 12});
  EXPECT_TRUE(button->value());
  // A ticked check box keeps the down look even under the pointer; the second click unticks it and
  // draws it up again.
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateDown);  // ticked: down even on hover
  press({50, 12});
  release({50, 12});
  EXPECT_FALSE(button->value());
  EXPECT_EQ(button->LastDrawnState(), ctlAButton::StateUp);
}

TEST_F(ButtonInput, ArrowKeysMoveTheFocus) {
  // A second button to the right of the first; as a local it is destroyed before the fixture's
  // window.
  ctlAButton second(window.get());
  second.widget()->setGeometry(150, 20, 105, 25);
  second.widget()->show();
  widget()->setFocus();
  QTest::keyClick(widget(), Qt::Key_Right);
  EXPECT_TRUE(second.widget()->hasFocus());
  // Up moves the focus back to the previous control in the tab order.
  QTest::keyClick(second.widget(), Qt::Key_Up);
  EXPECT_TRUE(widget()->hasFocus());
}
