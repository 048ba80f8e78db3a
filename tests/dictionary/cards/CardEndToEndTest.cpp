// SPDX-License-Identifier: MIT
// The real dictionary on a private X screen: 永 looked up on the character page, its card opened
// from the list's row with Enter, and its five strokes stepped through with Alt+N, each step
// drawing more ink in the stroke order than the one before, the fifth as much as the whole
// character. Escape closes the card. Skipped where Xvfb or xdotool is missing.
#include "CardFixture.h"
#include "DictionaryOnScreen.h"
#include "DictionaryWindowPoints.h"
#include "support/ScreenWindow.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

using namespace suite::test;
using namespace suite::test::dictionaryWindow;

// The stroke order on the card, in its client pixels (120 twips in, 4800 twips square).
constexpr QRect kStrokeOrder(8, 8, 320, 320);

int ink(const ScreenWindow& card) {
  const QImage part = card.grab().copy(kStrokeOrder);
  int dark = 0;
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      if (qGray(part.pixel(x, y)) < 96) ++dark;
  return dark;
}

TEST(CardOnScreen, OpensTheCardOfYongAndStepsThroughItsFiveStrokes) {
  VirtualScreen screen;
  if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  DataFilesFolder folder;
  TempDir runtime;
  folder.dir().write("Data\\Base1.lxd", platform::toAnsi(u"永=5|1|丶|ynii|yǒng\r\n"));
  folder.dir().write("Data\\Cards.lxd", cardFixture());
  const auto program = startDictionary(TAVREL_EXE, folder, runtime, screen);
  ScreenWindow window(screen, QStringLiteral("Tavrel"));
  ASSERT_TRUE(window.appear()) << "the window never appeared";

  window.click(kHomeTab);
  window.key("Right");
  window.typeInto(kTextBox, QStringLiteral("永"));
  window.key("alt+s");
  window.click(kFirstRow.center());
  window.key("Return");
  ScreenWindow card(screen, QStringLiteral("字卡：永 yǒng"));
  ASSERT_TRUE(card.appear()) << "no card";
  int whole = 0;
  ASSERT_TRUE(waitFor([&] { return (whole = ink(card)) > 0; })) << "no character drawn";

  int before = 0;
  for (int stroke = 1; stroke <= 5; ++stroke) {
    card.key("alt+n");
    int now = 0;
    EXPECT_TRUE(waitFor([&] { return (now = ink(card)) > before; })) << "stroke " << stroke;
    before = now;
  }
  EXPECT_NEAR(before, whole, whole / 50);

  card.key("Escape");
  EXPECT_TRUE(waitFor([&] { return !card.visible(); }));
  window.askToClose(QStringLiteral("退出"));
  window.answerBox(QStringLiteral("退出"), "alt+y");
  ASSERT_TRUE(program->process().waitForFinished(kPatienceMs));
}

}  // namespace
