// SPDX-License-Identifier: MIT
#pragma once
// A shown window holding the dictionary's strip (585 × 313 pixels, six tabs, white page, the
// dictionary's fonts), labels placed on its pages the way the dictionary's form stores them,
// and helpers that move the pointer, press keys and read pixels.
#include "controls/tabstrip/ctlAeroTab.h"

#include "platform/Units.h"
#include "platform/controls/Label.h"
#include "platform/drawing/Shapes.h"
#include "support/Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline platform::FontSpec dictionaryFont(bool bold) {
  platform::FontSpec f;
  f.name = QStringLiteral("黑体");
  f.size = 9;
  f.bold = bold;
  f.charset = 134;
  return f;
}

inline platform::PropertyBag dictionaryTabSettings() {
  platform::PropertyBag bag;
  bag.set(QStringLiteral("tabcount"), 6);
  bag.set(QStringLiteral("backcolor"), std::int32_t(platform::RGB(255, 255, 255)));
  bag.set(QStringLiteral("activetabfont"), dictionaryFont(true));
  bag.set(QStringLiteral("inactivetabfont"), dictionaryFont(false));
  const char* captions[] = {"首页", "汉语字典", "汉语词典", "英汉字典", "汉英字典", "关于软件"};
  for (int i = 0; i < 6; ++i)
    bag.set(QStringLiteral("tabcaption(%1)").arg(i), QString::fromUtf8(captions[i]));
  return bag;
}

// A strip whose system may lack pointer-leave tracking.
class TestTab : public ctlAeroTab {
 public:
  explicit TestTab(QWidget* parent, bool tracks = true) : ctlAeroTab(parent), tracks_(tracks) {}

 protected:
  bool systemTracksMouseLeave() const override { return tracks_; }

 private:
  bool tracks_;
};

class TabFixture : public ::testing::Test {
 protected:
  void SetUp() override { build(dictionaryTabSettings()); }
  void TearDown() override {
    if (tab) tab->events = {};  // the handlers' test locals are gone; teardown still raises events
    pages.clear();
    tab.reset();
    window.reset();
  }

  void build(const platform::PropertyBag& settings, bool tracks = true) {
    pages.clear();
    if (tab) tab->events = {};
    tab.reset();
    window = std::make_unique<QWidget>();
    window->resize(620, 360);
    tab = std::make_unique<TestTab>(window.get(), tracks);
    platform::AmbientProperties ambient;
    ambient.Font = dictionaryFont(false);
    ambient.BackColor = platform::RGB(255, 255, 255);
    tab->setAmbient(ambient);
    tab->moveTwips(120, 120, 8775, 4695);  // 585 × 313 pixels
    tab->loadSettings(settings);
    window->show();
    QApplication::setActiveWindow(window.get());
    parkPointer();
    QApplication::processEvents();
    tab->Refresh();
  }

  // A label on page k of the strip, stored at 120 − 10000 × k twips.
  platform::Label& placeOnPage(int page, int left = 120) {
    pages.push_back(std::make_unique<platform::Label>(widget()));
    pages.back()->moveTwips(left - 10000 * page, 480, 1500, 255);
    pages.back()->setVisible(true);
    return *pages.back();
  }

  QWidget* widget() const { return tab->widget(); }
  QPoint global(QPoint local) const { return widget()->mapToGlobal(local); }

  void moveTo(QPoint local) { suite::test::movePointerTo(widget(), local); }
  void leave() {
    parkPointer();
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(widget(), &out);
  }
  void click(QPoint local) {
    QCursor::setPos(global(local));
    QTest::mouseClick(widget(), Qt::LeftButton, Qt::NoModifier, local);
  }
  void press(QPoint local) {
    QCursor::setPos(global(local));
    QTest::mousePress(widget(), Qt::LeftButton, Qt::NoModifier, local);
  }
  void release(QPoint local) {
    QCursor::setPos(global(local));
    QTest::mouseRelease(widget(), Qt::LeftButton, Qt::NoModifier, local);
  }
  // Positive: away from the user; negative: toward the user.
  void wheel(int delta) {
    const QPoint local(200, 100);
    QWheelEvent turn(local, global(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget(), &turn);
  }
  void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget(), which, modifiers);
  }
  void parkPointer() { QCursor::setPos(window->mapToGlobal(QPoint(610, 350))); }
  platform::COLORREF pixel(int x, int y) const { return platform::GetPixel(tab->hDC(), x, y) & 0xFFFFFF; }

  std::unique_ptr<QWidget> window;
  std::unique_ptr<TestTab> tab;
  std::vector<std::unique_ptr<platform::Label>> pages;
};
