// SPDX-License-Identifier: MIT
// The character card on the offscreen platform, from a fixture of the card data: opened from a
// row of the character list, its texts and names, the stroke order stepped by its keys, the
// learner's own strokes judged, a character without an animation, and Escape.
#include "CardFixture.h"
#include "MainWindowFixture.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/cards/CharacterCards.h"
#include "dictionary/cards/StrokeMatch.h"
#include "dictionary/cards/frmCharacterCard.h"
#include "dictionary/frmMain.h"
#include "dictionary/learning/ToneColours.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StrokeOrderView.h"
#include "platform/controls/TextBox.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using namespace Tavrel;

class CharacterCard : public suite::test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder.dir().write("Data\\Base1.lxd", platform::toAnsi(u"永=5|1|丶|ynii|yǒng\r\n為=9|4|灬|ylyo|wèi,wéi\r\n"
                                                           u"必=5|4|心|nte|bì\r\n"));
    folder.dir().write("Data\\Cards.lxd", suite::test::cardFixture());
    openWindow();
  }

  frmCharacterCard& open(const char16_t* character) {
    window->openCharacterCard(QString::fromUtf16(character));
    frmCharacterCard* card = window->characterCards().card();
    EXPECT_NE(card, nullptr);
    return *card;
  }
  template <typename T>
  static T* control(const frmCharacterCard& card, const char* name) {
    T* found = card.controls()->find<T>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static QString caption(const frmCharacterCard& card, const char* name) {
    return control<platform::Label>(card, name)->Caption();
  }
  // Draws a stroke on the card's view with the mouse, from points of the strokes' square.
  static void draw(const frmCharacterCard& card, const platform::Polyline& squarePoints) {
    auto* view = control<platform::StrokeOrderView>(card, "strokeOrder");
    QWidget* w = view->widget();
    const auto at = [&](QPointF p) { return view->viewPoint(p).toPoint(); };
    QTest::mousePress(w, Qt::LeftButton, {}, at(squarePoints.front()));
    for (QPointF p : cards::resampled(squarePoints, 12)) QTest::mouseMove(w, at(p));
    QTest::mouseRelease(w, Qt::LeftButton, {}, at(squarePoints.back()));
  }
};

TEST_F(CharacterCard, ShowsTheWholeEntryAndNamesItForAScreenReader) {
  EXPECT_EQ(window->characterCards().card(), nullptr);  // nothing made before the first card
  frmCharacterCard& card = open(u"永");
  EXPECT_EQ(card.character(), QStringLiteral("永"));
  EXPECT_EQ(card.controls()->form().caption(), QStringLiteral("字卡：永 yǒng"));
  EXPECT_EQ(caption(card, "lblCharacter"), QStringLiteral("永"));
  EXPECT_EQ(control<platform::Label>(card, "lblCharacter")->widget()->accessibleName(), QStringLiteral("永，yǒng"));
  EXPECT_EQ(control<platform::StrokeOrderView>(card, "strokeOrder")->widget()->accessibleName(), QStringLiteral("“永”的笔顺"));
  // The reading in the third tone's colour; a screen reader hears it plain.
  EXPECT_EQ(card.pinyinLabel()->widget()->accessibleName(), QStringLiteral("yǒng"));
  EXPECT_TRUE(card.pinyinLabel()->Caption().contains(Tavrel::learning::toneColour(3)));
  EXPECT_EQ(caption(card, "lblFacts"),
            QStringLiteral("笔画：5　部首：丶（1 画）\n五笔：ynii\nGB 2312 一级字（常用）；3500 常用字第 3106 号"));
  EXPECT_EQ(caption(card, "lblWords"), QStringLiteral("永远\u3000yǒng yuǎn\n永久\u3000yǒng jiǔ"));
  EXPECT_EQ(caption(card, "lblOrder"), QStringLiteral("笔顺（5 笔）：点、折、折、撇、点"));
  EXPECT_FALSE(card.learnSlot()->isVisible());
  EXPECT_TRUE(card.animation().isFinished());  // the whole character, until played or stepped
  EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CharacterCard, AccessKeysStepThroughTheStrokesAndEscapeCloses) {
  frmCharacterCard& card = open(u"永");
  QWidget* form = card.controls()->form().widget();
  QApplication::setActiveWindow(form);
  for (int stroke = 1; stroke <= 5; ++stroke) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(card.animation().complete(), stroke);
    EXPECT_FALSE(card.animation().isPlaying());
  }
  EXPECT_EQ(card.strokeStatus(), QStringLiteral("共 5 笔。按“播放”再看一遍。"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(control<ctlAButton>(card, "cmdSpeed")->Caption(), QStringLiteral("速度：快(&S)"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(card.animation().isPlaying());
  EXPECT_EQ(card.animation().complete(), 0);
  EXPECT_EQ(control<ctlAButton>(card, "cmdPlay")->Caption(), QStringLiteral("暂停(&P)"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return card.animation().complete() >= 1; }, 5000));  // the clock moves it on

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(card.controls()->form().isVisible());
}

TEST_F(CharacterCard, JudgesEachStrokeTheLearnerDraws) {
  frmCharacterCard& card = open(u"永");
  card.toggleWriting();
  ASSERT_TRUE(card.isWriting());
  EXPECT_EQ(card.animation().complete(), 0);
  EXPECT_EQ(card.strokeStatus(), QStringLiteral("请写第 1 笔（共 5 笔）。"));
  const auto median = [&](int stroke) { return card.entry()->strokes[stroke].median; };

  platform::Polyline backwards = median(0);
  std::reverse(backwards.begin(), backwards.end());
  draw(card, backwards);
  EXPECT_EQ(card.animation().complete(), 0);
  EXPECT_EQ(card.strokeStatus(), QStringLiteral("第 1 笔的方向反了，请从起笔处写起。"));
  draw(card, median(1));  // the second stroke first
  EXPECT_EQ(card.strokeStatus(), QStringLiteral("第 1 笔的位置不对，请照着蓝色的笔画再写。"));

  for (int stroke = 0; stroke < 5; ++stroke) draw(card, median(stroke));
  EXPECT_EQ(card.animation().complete(), 5);
  EXPECT_EQ(card.strokeStatus(), QStringLiteral("写完了，5 笔全都写对了！"));
  card.toggleWriting();
  EXPECT_FALSE(card.isWriting());
  EXPECT_TRUE(card.animation().isFinished());
}

TEST_F(CharacterCard, WithoutAnAnimationGivesBothOrdersAsText) {
  frmCharacterCard& card = open(u"必");
  EXPECT_EQ(card.animation().strokeCount(), 0);
  EXPECT_EQ(card.strokeStatus(), QStringLiteral("没有这个字的笔顺动画，下面是它的笔顺。"));
  EXPECT_EQ(caption(card, "lblOrder"),
            QStringLiteral("大陆笔顺（5 笔）：点、折、点、撇、点\n台湾笔顺（5 笔）：点、折、点、点、撇"));
  EXPECT_FALSE(control<ctlAButton>(card, "cmdPlay")->Enabled());
  EXPECT_FALSE(control<ctlAButton>(card, "cmdWrite")->Enabled());
  card.toggleWriting();
  EXPECT_FALSE(card.isWriting());

  // The same window shows the next card; a character whose sources disagree is marked.
  EXPECT_EQ(&open(u"為"), &card);
  EXPECT_TRUE(caption(card, "lblFacts").endsWith(QStringLiteral("※ 各来源的笔画数不一：笔顺动画 8 笔，笔顺表 9 笔，字典 9 笔。")));
  EXPECT_TRUE(control<ctlAButton>(card, "cmdPlay")->Enabled());
}

// Texts whose number of lines varies start at their label's top, and the words' heading follows
// the facts' last line: no empty band above the list of words.
TEST_F(CharacterCard, TextsOfSeveralLinesLeaveNoGapAboveTheWords) {
  frmCharacterCard& card = open(u"永");
  // The first and last rows of the label's text, in the window's pixels; -1 for none.
  const auto inkRows = [&](const char* name) {
    QWidget* label = control<platform::Label>(card, name)->widget();
    const QImage image = label->grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128) {
          if (first < 0) first = y;
          last = y;
        }
    return first < 0 ? std::pair{-1, -1} : std::pair{label->y() + first, label->y() + last};
  };
  for (const char* name : {"lblFacts", "lblWords", "lblOrder", "lblStrokeStatus"}) {
    const QWidget* label = control<platform::Label>(card, name)->widget();
    EXPECT_GE(inkRows(name).first, label->y()) << name;
    EXPECT_LT(inkRows(name).first, label->y() + 8) << name;
  }
  const int factsEnd = inkRows("lblFacts").second, headingStart = inkRows("lblWordsHeading").first;
  EXPECT_GT(headingStart, factsEnd);
  EXPECT_LT(headingStart - factsEnd, 30);  // 51 pixels with the heading where the form put it
  EXPECT_LT(inkRows("lblWords").first - inkRows("lblWordsHeading").second, 16);
}

// Double-click and Enter on a row of the character list open its card.
TEST_F(CharacterCard, OpensFromARowOfTheCharacterList) {
  window->controls().find<ctlAeroTab>(QStringLiteral("tabFrame"))->setActiveTab(1);
  auto* box = window->controls().find<platform::TextBox>(QStringLiteral("txtSearchText"));
  box->setText(QStringLiteral("永"));
  QTest::keyClick(box->widget(), Qt::Key_Return);
  auto* list = static_cast<QTreeWidget*>(window->controls().find<platform::ListView>(QStringLiteral("lvwSearchResult"))->widget());
  ASSERT_EQ(list->topLevelItemCount(), 1);
  list->setFocus();
  list->setCurrentItem(list->topLevelItem(0));
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_NE(window->characterCards().card(), nullptr);
  EXPECT_EQ(window->characterCards().card()->character(), QStringLiteral("永"));
  window->characterCards().card()->controls()->form().hide();
  box->setText(QStringLiteral("為"));
  QTest::keyClick(box->widget(), Qt::Key_Return);
  ASSERT_EQ(list->topLevelItemCount(), 2);
  const QRect row = list->visualItemRect(list->topLevelItem(1));
  // A double-click as a hand makes it: a click, then the second press that doubles it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(window->characterCards().card()->character(), QStringLiteral("為"));
  EXPECT_TRUE(window->characterCards().card()->controls()->form().isVisible());
}

}  // namespace
