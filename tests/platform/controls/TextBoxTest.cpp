#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::TextBox;

const QString kPair = QString::fromUtf16(u"\U0001F600");  // one character, two units

TEST(TextBox, CutToLengthNeverSplitsASurrogatePair) {
  struct Case {
    QString text;
    int limit;
    QString expected;
  };
  const Case cases[] = {
      {"abc", 0, "abc"},
      {"abc", 2, "ab"},
      {"ab" + kPair, 3, "ab"},
      {"ab" + kPair, 4, "ab" + kPair},
      {kPair, 1, ""},
      {"中文", 24, "中文"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::cutToLength(c.text, c.limit), c.expected) << c.text.toStdString() << " " << c.limit;
}

TEST(TextBox, HoldsAtMostMaxLengthCharactersWhetherSetOrTyped) {
  TextBox box;
  box.setMaxLength(24);
  box.setText(QString(30, u'x'));
  EXPECT_EQ(box.Text(), QString(24, u'x'));

  box.setText({});
  box.widget()->show();
  QTest::keyClicks(box.widget(), QString(30, u'y'));
  EXPECT_EQ(box.Text(), QString(24, u'y'));

  // Lowering the limit cuts what the box holds.
  box.setMaxLength(1);
  EXPECT_EQ(box.Text(), "y");
  box.setText("中文");
  EXPECT_EQ(box.Text(), "中");
}

TEST(TextBox, TypingPastTheLimitDropsAHalfPair) {
  TextBox box;
  box.setMaxLength(3);
  box.widget()->show();
  QTest::keyClicks(box.widget(), "ab");
  // One key press that brings both units of the pair; only one fits.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kPair);
  QApplication::sendEvent(box.widget(), &press);
  EXPECT_EQ(box.Text(), "ab");
}

TEST(TextBox, EnterGoesToItsHandlerAndNoFurther) {
  QWidget window;
  TextBox box(&window);
  int presses = 0;
  // Keys the box leaves alone go on to the window; the handler's Enter does not.
  struct Sink : QObject {
    int* seen;
    explicit Sink(int* s) : seen(s) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress) ++*seen;
      return false;
    }
  };
  int reachedWindow = 0;
  Sink sink(&reachedWindow);
  window.installEventFilter(&sink);
  window.show();

  QTest::keyClick(box.widget(), Qt::Key_Return);
  EXPECT_EQ(reachedWindow, 1);  // no handler: Enter goes on as before

  box.setEnterHandler([&] { ++presses; });
  QTest::keyClick(box.widget(), Qt::Key_Return);
  QTest::keyClick(box.widget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(reachedWindow, 1);

  QTest::keyClick(box.widget(), Qt::Key_Return, Qt::ShiftModifier);  // not a plain Enter
  EXPECT_EQ(presses, 2);
}

}  // namespace
