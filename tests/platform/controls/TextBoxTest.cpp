// SPDX-License-Identifier: MIT
#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::TextBox;

const QString kPair = QString::fromUtf16(u"\U0001F600");  // one character, two units

TEST(TextBox, CutToLengthCountsASurrogatePairAsOneCharacter) {
  struct Case {
    QString text;
    int limit;
    QString expected;
  };
  const Case cases[] = {
      {"abc", 0, "abc"},
      {"abc", 2, "ab"},
      {"ab" + kPair, 2, "ab"},
      {"ab" + kPair, 3, "ab" + kPair},
      {kPair + "ab", 2, kPair + "a"},
      {kPair, 1, kPair},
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

// One key press that brings a whole character, as an input method or xdotool sends it.
void typeCharacter(QWidget* edit, const QString& character) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
  QApplication::sendEvent(edit, &press);
}

TEST(TextBox, ASurrogatePairIsOneCharacterOfTheLimit) {
  TextBox box;
  box.setMaxLength(3);
  box.widget()->show();
  QTest::keyClicks(box.widget(), "ab");
  typeCharacter(box.widget(), kPair);
  EXPECT_EQ(box.Text(), "ab" + kPair);
  QTest::keyClicks(box.widget(), "c");  // full
  EXPECT_EQ(box.Text(), "ab" + kPair);

  // A one-character box takes a character outside the basic plane whole.
  TextBox one;
  one.setMaxLength(1);
  one.widget()->show();
  typeCharacter(one.widget(), QString::fromUtf16(u"\U00020000"));
  EXPECT_EQ(one.Text(), QString::fromUtf16(u"\U00020000"));
  typeCharacter(one.widget(), QStringLiteral("中"));
  EXPECT_EQ(one.Text(), QString::fromUtf16(u"\U00020000"));
}

// A search box holds one line: what is pasted loses its line breaks and tabs before the limit
// is applied, wherever it lands; text set by the program is kept as it is.
TEST(TextBox, PastedLineBreaksAndTabsAreLeftOut) {
  struct Case {
    QString held;  // the box's text, the cursor at its end
    int cursor;
    int limit;
    QString pasted;
    QString expected;
  };
  const Case cases[] = {
      {"", 0, 24, "apple\n", "apple"},
      {"", 0, 24, "apple\r\n", "apple"},
      {"", 0, 1, "\n中", "中"},
      {"", 0, 24, "\tice\tcream\r\n", "icecream"},
      {"ab", 1, 24, "\nx\n", "axb"},
      {"ab", 1, 3, "xyz\n", "axb"},
      {"", 0, 1, QString::fromUtf16(u"\n\U0001F600\n"), QString::fromUtf16(u"\U0001F600")},
  };
  for (const Case& c : cases) {
    TextBox box;
    box.setMaxLength(c.limit);
    auto* edit = static_cast<QLineEdit*>(box.widget());
    edit->show();
    box.setText(c.held);
    edit->setCursorPosition(c.cursor);
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), c.expected) << c.pasted.toStdString();
    // The cursor stands after what was pasted.
    EXPECT_EQ(edit->cursorPosition(), c.expected.size() - (c.held.size() - c.cursor)) << c.pasted.toStdString();
  }
  TextBox set;
  set.setText("a\tb");
  EXPECT_EQ(set.Text(), "a\tb");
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
