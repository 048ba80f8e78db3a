// SPDX-License-Identifier: MIT
// The handwriting pad and the radical index from the character page, on the offscreen platform:
// where their buttons stand, each window opened by its button and fed a character that then is
// looked up, the pad without its recogniser's model and with the stroke sequences of the card data.
#include "MainWindowFixture.h"

#include "cards/CardFileWriter.h"

#include "controls/button/ctlAButton.h"
#include "controls/tabstrip/ctlAeroTab.h"
#include "dictionary/CharacterTools.h"
#include "dictionary/frmMain.h"
#include "dictionary/handwriting/frmHandwriting.h"
#include "dictionary/radicals/frmRadicals.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/controls/CharacterGrid.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListView.h"
#include "platform/controls/StrokePad.h"
#include "platform/controls/TextBox.h"
#include "platform/handwriting/StrokeRecognizer.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/EnvironmentSetting.h"

#include <QApplication>
#include <QFile>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;

class CharacterTools : public suite::test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder.dir().write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n江=6|3|氵|ia|jiāng\r\n"
                                                           u"口=3|3|口|kkkk|kǒu\r\n日=4|4|日|jjjj|rì\r\n"));
    openWindow();
    main<ctlAeroTab>("tabFrame")->setActiveTab(1);
    QApplication::processEvents();
  }
  static void activate(platform::StoredForm& form) {
    QApplication::setActiveWindow(form.form().widget());
    QApplication::processEvents();
  }

  QStringList listed() const {
    QStringList keys;
    auto& items = main<platform::ListView>("lvwSearchResult")->ListItems();
    for (int i = 1; i <= items.Count(); ++i) keys << items.Item(i)->Key();
    return keys;
  }
};

// The page's own controls, in twips as the stored form places them.
TEST_F(CharacterTools, ButtonsStandInTheFreeSpaceOfTheBottomRow) {
  QList<QPair<QString, QRect>> page;
  for (const auto& c : window->controls().description().controls)
    if (c.container == QLatin1String("tabFrame") && c.left < 0 && c.left > -10000)
      page.append({c.name, QRect(c.left, c.top, c.width, c.height)});
  const QStringList added = {"cmdHandwriting", "cmdRadicals"};
  for (const QString& name : added) {
    const auto it = std::find_if(page.begin(), page.end(), [&](const auto& p) { return p.first == name; });
    ASSERT_NE(it, page.end()) << name.toStdString();
    EXPECT_EQ(it->second.top(), 4200);
    for (const auto& other : page) {
      if (other.first == name) continue;
      EXPECT_FALSE(it->second.intersects(other.second)) << name.toStdString() << " on " << other.first.toStdString();
    }
  }
  EXPECT_EQ(main<ctlAButton>("cmdHandwriting")->Caption(), QStringLiteral("手写输入(&H)"));
  EXPECT_EQ(main<ctlAButton>("cmdRadicals")->Caption(), QStringLiteral("部首检字(&B)"));
}

TEST_F(CharacterTools, RadicalIndexLooksUpTheChosenCharacter) {
  press(*main<ctlAButton>("cmdRadicals"));
  frmRadicals* radicals = window->characterTools().radicals();
  ASSERT_NE(radicals, nullptr);
  platform::StoredForm& form = *radicals->controls();
  activate(form);
  radicals->Show();
  EXPECT_TRUE(form.description().controls.size() == 4u);
  auto* grdRadicals = control<platform::CharacterGrid>(form, "grdRadicals");
  auto* grdCharacters = control<platform::CharacterGrid>(form, "grdCharacters");
  ASSERT_EQ(grdRadicals->itemCount(), 4);
  EXPECT_EQ(grdRadicals->item(0), QStringLiteral("丨"));
  EXPECT_EQ(grdCharacters->itemCount(), 0);

  // By keyboard: the first radical has the focus; Right, Right and Enter choose 氵.
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->accessibleName(), QStringLiteral("丨"));
  QTest::keyClick(focused, Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(grdCharacters->itemCount(), 1);
  EXPECT_EQ(grdCharacters->item(0), QStringLiteral("江"));
  EXPECT_TRUE(control<platform::Label>(form, "lblCharacters")->Caption().contains(QStringLiteral("氵")));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(main<platform::TextBox>("txtSearchText")->Text(), QStringLiteral("江"));
  EXPECT_EQ(listed(), QStringList{QStringLiteral("江")});
  EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CharacterTools, AChoiceFromAnotherPageShowsTheCharacterPage) {
  main<ctlAeroTab>("tabFrame")->setActiveTab(0);
  window->characterTools().showRadicals();
  window->characterTools().radicals()->chooseRadical(QStringLiteral("日"));
  control<platform::CharacterGrid>(*window->characterTools().radicals()->controls(), "grdCharacters")->choose(0);
  EXPECT_EQ(main<ctlAeroTab>("tabFrame")->ActiveTab(), 1);
  EXPECT_EQ(listed(), QStringList{QStringLiteral("日")});
}

TEST_F(CharacterTools, PadWithoutItsModelSaysWhichPackageToInstall) {
  const suite::test::EnvironmentSetting model(platform::kHandwritingModelVariable, folder.file("none.model"));
  press(*main<ctlAButton>("cmdHandwriting"));
  frmHandwriting* pad = window->characterTools().handwriting();
  ASSERT_NE(pad, nullptr);
  platform::StoredForm& form = *pad->controls();
  const QString status = control<platform::Label>(form, "lblStatus")->Caption();
  EXPECT_TRUE(status.contains(QStringLiteral("tegaki-zinnia-simplified-chinese"))) << status.toStdString();
  control<platform::StrokePad>(form, "padInk")->addStroke({{10, 10}, {100, 100}});
  EXPECT_EQ(control<platform::CharacterGrid>(form, "grdCandidates")->itemCount(), 0);
  EXPECT_TRUE(form.form().isVisible());
  EXPECT_TRUE(boxes.shown().isEmpty());
}

QStringList shown(const platform::CharacterGrid& grid) {
  QStringList items;
  for (int i = 0; i < grid.itemCount(); ++i) items << grid.item(i);
  return items;
}

// 中 as a person writes it on the pad (280 pixels square): the box in three strokes, then the
// long vertical through it.
const QList<platform::Stroke> kMiddle = {
    {{70, 90}, {70, 130}, {70, 170}},
    {{70, 90}, {140, 90}, {210, 90}, {210, 130}, {210, 170}},
    {{70, 170}, {140, 170}, {210, 170}},
    {{140, 30}, {140, 130}, {140, 250}},
};

TEST_F(CharacterTools, PadOffersTheWrittenCharacterAndItsNumberKeyLooksItUp) {
  platform::StrokeRecognizer probe{QString::fromLatin1(kDefaultHandwritingModel)};
  if (probe.status() != platform::StrokeRecognizer::Status::Ready) GTEST_SKIP() << "no handwriting model installed";
  window->characterTools().showHandwriting();
  platform::StoredForm& form = *window->characterTools().handwriting()->controls();
  auto* pad = control<platform::StrokePad>(form, "padInk");
  auto* grid = control<platform::CharacterGrid>(form, "grdCandidates");
  for (const platform::Stroke& stroke : kMiddle) pad->addStroke(stroke);
  ASSERT_GT(grid->itemCount(), 0);
  EXPECT_FALSE(shown(*grid).contains(QStringLiteral("江")));  // nothing like 中 in shape
  const int place = [&] {
    for (int i = 0; i < grid->itemCount(); ++i)
      if (grid->item(i) == QStringLiteral("中")) return i;
    return -1;
  }();
  ASSERT_GE(place, 0) << "中 is not among the candidates";
  // Only characters of the character file are offered.
  for (int i = 0; i < grid->itemCount(); ++i)
    EXPECT_TRUE(QStringLiteral("中江口日").contains(grid->item(i))) << grid->item(i).toStdString();

  pad->undo();
  EXPECT_EQ(pad->strokes().size(), 3);
  pad->addStroke(kMiddle.back());
  activate(form);
  QTest::keyClick(pad->widget(), Qt::Key_0 + Qt::Key((place + 1) % 10));
  EXPECT_EQ(listed(), QStringList{QStringLiteral("中")});
  EXPECT_TRUE(pad->strokes().isEmpty());  // ready for the next character
}

// With the card data beside the character file, the pad also offers the common characters whose
// stroke sequence fits the strokes drawn: here 江, given 中's sequence in this data, which the
// recogniser alone never offers for 中. The sequences are read after the pad opens, and the
// candidates already shown are ranked again once they are there.
TEST_F(CharacterTools, PadOffersTheCharactersWhoseStrokeSequenceFits) {
  platform::StrokeRecognizer probe{QString::fromLatin1(kDefaultHandwritingModel)};
  if (probe.status() != platform::StrokeRecognizer::Status::Ready) GTEST_SKIP() << "no handwriting model installed";
  const lxdtool::cards::StrokeOrders middle{QStringLiteral("szhs"), {}};
  QMap<char32_t, QByteArray> records;
  for (char32_t c : {U'中', U'江'}) records.insert(c, lxdtool::cards::cardRecord({nullptr, &middle, 4, 0, {}}));
  folder.dir().write("Data\\Cards.lxd", lxdtool::cards::cardFile(records));

  window->characterTools().showHandwriting();
  frmHandwriting* handwriting = window->characterTools().handwriting();
  platform::StoredForm& form = *handwriting->controls();
  auto* grid = control<platform::CharacterGrid>(form, "grdCandidates");
  for (const platform::Stroke& stroke : kMiddle) control<platform::StrokePad>(form, "padInk")->addStroke(stroke);
  ASSERT_TRUE(QTest::qWaitFor([&] { return handwriting->sequencesRead(); }));
  const QStringList candidates = shown(*grid);
  ASSERT_FALSE(candidates.isEmpty());
  EXPECT_EQ(candidates.front(), QStringLiteral("中"));
  EXPECT_TRUE(candidates.contains(QStringLiteral("江")));
}

}  // namespace
