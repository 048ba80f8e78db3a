// SPDX-License-Identifier: MIT
#include "ProbeControl.h"

#include "platform/drawing/Drawing.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// The probe sits at (10,10), 100x40, in a shown and active 300x200 window; the events of showing
// are processed and then cleared, so each test's seen starts empty.
class UserControlHost : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(300, 200);
    control = std::make_unique<ProbeControl>(window.get());
    control->widget()->setGeometry(10, 10, 100, 40);
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    control->seen.clear();
  }
  void TearDown() override {
    // The control is destroyed while its window still exists; AmbientChangesAndTeardownOnce covers
    // the reverse order.
    control.reset();
    window.reset();
  }
  QWidget* w() const { return control->widget(); }

  std::unique_ptr<QWidget> window;
  std::unique_ptr<ProbeControl> control;
};

}  // namespace

// Click follows only a release inside the control: at x 150, past its 100-pixel width, the press
// and release are still reported but no Click.
TEST_F(UserControlHost, ClickFollowsPressAndReleaseInside) {
  QTest::mouseClick(w(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
  EXPECT_EQ(control->seen, (QStringList{"MouseDown1", "MouseUp1", "Click"}));
  control->seen.clear();
  QTest::mousePress(w(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
  QTest::mouseRelease(w(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));  // released outside
  EXPECT_EQ(control->seen, (QStringList{"MouseDown1", "MouseUp1"}));
}

// The second press of the pair is reported as DblClick instead of a MouseDown, so the sequence
// holds one Click and two MouseUp entries.
TEST_F(UserControlHost, DoubleClickTakesThePlaceOfTheSecondPress) {
  QTest::mouseClick(w(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
  QTest::mouseDClick(w(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
  QTest::mouseRelease(w(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
  EXPECT_EQ(control->seen, (QStringList{"MouseDown1", "MouseUp1", "Click", "DblClick", "MouseUp1"}));
}

// The ellipse fills the 100x40 box, so the centre (50,20) hits the control while the corner (1,1)
// lies outside the curve and hits the window beneath.
TEST_F(UserControlHost, TheRegionShapesTheWindow) {
  control->SetWindowRgn(CreateEllipticRgn(0, 0, 100, 40), true);
  const QPoint corner = w()->mapToGlobal(QPoint(1, 1));
  const QPoint centre = w()->mapToGlobal(QPoint(50, 20));
  EXPECT_EQ(UserControl::WindowFromPoint({centre.x(), centre.y()}), control->hWnd());
  EXPECT_EQ(UserControl::WindowFromPoint({corner.x(), corner.y()}), HWND(window.get()));
}

TEST_F(UserControlHost, TimersTickUntilKilled) {
  control->SetTimer(7, 5);
  // Waits up to 2000 ms for a first tick, so the kill meets a timer that is known to run.
  EXPECT_TRUE(QTest::qWaitFor([&] { return control->seen.contains(QStringLiteral("Timer7")); }, 2000));
  control->KillTimer(7);
  // Delivers any tick queued before the kill, then clears seen, so only ticks after the kill can
  // fail the check.
  QApplication::processEvents();
  control->seen.clear();
  // A second timer of the same interval, set after the kill, ticks first if the killed one still ran.
  control->SetTimer(8, 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return control->seen.contains(QStringLiteral("Timer8")); }, 2000));
  EXPECT_FALSE(control->seen.contains(QStringLiteral("Timer7")));
}

// refreshSurface and invalidate are the control's own redraws and do not raise Paint; only an
// update asked of the widget does.
TEST_F(UserControlHost, OwnRefreshesRaiseNoPaint) {
  control->refreshSurface();
  control->invalidate();
  QApplication::processEvents();
  EXPECT_FALSE(control->seen.contains(QStringLiteral("Paint")));
  w()->update();  // the window system asks
  QApplication::processEvents();
  EXPECT_TRUE(control->seen.contains(QStringLiteral("Paint")));
}

// The window shows the drawing surface the right way up: a red top row and a blue bottom row.
TEST_F(UserControlHost, TheWindowShowsTheSurfaceAsDrawn) {
  // White first, then one-pixel rows at y 0 and y 39; a surface shown upside down would put blue
  // at (50,0) and red at (50,39).
  FillRect(control->hDC(), {0, 0, 100, 40}, CreateSolidBrush(RGB(255, 255, 255)));
  FillRect(control->hDC(), {0, 0, 100, 1}, CreateSolidBrush(RGB(255, 0, 0)));
  FillRect(control->hDC(), {0, 39, 100, 40}, CreateSolidBrush(RGB(0, 0, 255)));
  control->refreshSurface();
  const QImage shown = w()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(100, 40));
  EXPECT_EQ(shown.pixelColor(50, 0), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(50, 20), QColor(255, 255, 255));
  EXPECT_EQ(shown.pixelColor(50, 39), QColor(0, 0, 255));
}

// Drawn into a picture with an alpha channel (as a Wayland window's backing store is), the
// surface is opaque: its colours leave the alpha byte 0.
TEST_F(UserControlHost, TheSurfaceIsOpaqueWhereTheTargetHasAlpha) {
  FillRect(control->hDC(), {0, 0, 100, 40}, CreateSolidBrush(RGB(0, 128, 0)));
  control->refreshSurface();
  // The target starts fully transparent, so the pixel at (5,5) reads alpha 255 only if the surface
  // covered it opaquely.
  QImage shown(w()->size(), QImage::Format_ARGB32_Premultiplied);
  shown.fill(Qt::transparent);
  w()->render(&shown);
  EXPECT_EQ(shown.pixelColor(50, 20), QColor(0, 128, 0));
  EXPECT_EQ(qAlpha(shown.pixel(5, 5)), 255);
}

TEST_F(UserControlHost, AccessKeysReachTheControl) {
  auto* edit = new QLineEdit(window.get());
  edit->setGeometry(10, 100, 100, 20);
  edit->show();
  control->setAccessKeys(QStringLiteral("G"));
  edit->setFocus();
  // Without Alt, G is typed into the focused line edit and is not taken as the access key.
  QTest::keyClick(edit, Qt::Key_G);  // typed into the text box
  EXPECT_EQ(edit->text(), QStringLiteral("g"));
  QTest::keyClick(edit, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(control->lastAccessKey, int('g'));

  // A second probe that takes bare access keys and is the default button: a plain G while it has
  // focus reaches the first control's access key, and Return in the edit reaches this probe as key
  // 13.
  ProbeControl buttonLike(window.get(), true);
  buttonLike.widget()->setGeometry(150, 10, 50, 20);
  buttonLike.widget()->show();
  buttonLike.setDefaultButton(true);
  buttonLike.widget()->setFocus();
  control->lastAccessKey = 0;
  QTest::keyClick(buttonLike.widget(), Qt::Key_G);  // bare key from a control that takes no characters
  EXPECT_EQ(control->lastAccessKey, int('g'));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(buttonLike.lastAccessKey, 13);

  // A disabled control no longer receives its access key, so lastAccessKey stays at 0.
  control->setWindowEnabled(false);
  control->lastAccessKey = 0;
  QTest::keyClick(edit, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(control->lastAccessKey, 0);
}

// setDisplayAsDefault raises AmbientChanged named "DisplayAsDefault"; PropertyChanged passes its
// key unchanged to the handler.
TEST_F(UserControlHost, AmbientChangesAndTeardownOnce) {
  control->setDisplayAsDefault(true);
  EXPECT_EQ(control->seen, (QStringList{"Ambient:DisplayAsDefault"}));
  QStringList notices;
  control->setPropertyChangedHandler([&](const QString& key) { notices << key; });
  control->PropertyChanged(QStringLiteral("BTYPE"));
  EXPECT_EQ(notices, (QStringList{"BTYPE"}));

  control->seen.clear();
  // Destroying the window tears the control down through it: Terminate is logged once and widget()
  // becomes null, and the explicit teardown and the later destructor add no second entry.
  window.reset();  // the window goes first: the control tears down, once
  EXPECT_EQ(control->seen, (QStringList{"Terminate"}));
  EXPECT_EQ(control->widget(), nullptr);
  control->teardown();
  EXPECT_EQ(control->seen.size(), 1);
}
