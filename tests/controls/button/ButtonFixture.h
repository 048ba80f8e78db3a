// SPDX-License-Identifier: MIT
#pragma once
// A shown window holding one button with the dictionary's stored settings (style 8, scheme 2,
// white face, black text, 105 × 25 pixels), and helpers that move the pointer and read pixels.
#include "controls/button/ctlAButton.h"

#include "platform/drawing/Shapes.h"
#include "support/Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

inline platform::PropertyBag dictionarySettings() {
  platform::PropertyBag bag;
  bag.set(QStringLiteral("BTYPE"), 8);
  bag.set(QStringLiteral("COLTYPE"), 2);
  bag.set(QStringLiteral("BCOL"), 16777215);
  bag.set(QStringLiteral("BCOLO"), 16777215);
  bag.set(QStringLiteral("FCOL"), 0);
  bag.set(QStringLiteral("FCOLO"), 0);
  bag.set(QStringLiteral("MPTR"), 1);
  platform::FontSpec font;
  font.name = QStringLiteral("黑体");
  font.size = 9;
  font.charset = 134;
  bag.set(QStringLiteral("FONT"), font);
  return bag;
}

class ButtonFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(300, 120);
    button = std::make_unique<ctlAButton>(window.get());
    button->loadSettings(dictionarySettings());
    widget()->setGeometry(20, 20, 105, 25);
    window->show();
    QApplication::setActiveWindow(window.get());
    parkPointer();
    QApplication::processEvents();
  }
  void TearDown() override {
    button.reset();
    window.reset();
  }

  QWidget* widget() const { return button->widget(); }
  QPoint global(QPoint local) const { return widget()->mapToGlobal(local); }

  // The pointer rests at `local` (button pixels) and the button hears of the movement.
  void moveTo(QPoint local, Qt::MouseButtons held = Qt::NoButton) {
    suite::test::movePointerTo(widget(), local, held);
  }
  void parkPointer() { QCursor::setPos(window->mapToGlobal(QPoint(250, 100))); }
  void press(QPoint local, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mousePress(widget(), which, Qt::NoModifier, local);
  }
  void release(QPoint local, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mouseRelease(widget(), which, Qt::NoModifier, local);
  }
  platform::COLORREF pixel(int x, int y) const { return platform::GetPixel(button->hDC(), x, y); }

  std::unique_ptr<QWidget> window;
  std::unique_ptr<ctlAButton> button;
};
