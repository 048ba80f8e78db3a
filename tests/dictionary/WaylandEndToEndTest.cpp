// SPDX-License-Identifier: MIT
// The real dictionary natively on Wayland, under a private headless sway with a virtual keyboard
// and pointer: its app id is its menu entry's name; the drawn tab strip takes a click; typing
// "diannao" opens the suggestion list under its box, where a click on the first row looks up
// 电脑 (so the list stands where the box is); and `Tavrel --selection` looks up what another
// program put into the primary selection, in the running window. The character card opens from
// a row of the character list by the keyboard alone, its drawn buttons show, Alt+N steps the
// stroke order and Escape closes it. Skipped, saying why, where the compositor cannot start. The character card opens from a row of the character list by the
// keyboard alone, its drawn buttons show, Alt+N steps the stroke order and Escape closes it.
#include "CardFixture.h"
#include "DataFilesFixture.h"
#include "DictionaryWindowPoints.h"
#include "LexiconFiles.h"
#include "support/WaylandSession.h"
#include "support/XSession.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace suite::test;
using namespace suite::test::dictionaryWindow;

class OnWayland : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!session.unavailableReason().isEmpty()) GTEST_SKIP() << session.unavailableReason().toStdString();
    ASSERT_TRUE(QFile::copy(TAVREL_EXE, folder.file("Tavrel")));
    QFile::copy(QFileInfo(TAVREL_EXE).dir().filePath("fonts.conf"), folder.file("fonts.conf"));
    folder.dir().write("Data\\Base2.lxd", wordRecord("电脑", "computer", "diàn nǎo"));
    folder.dir().write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n电脑=[diàn nǎo] computer\r\n"));
    folder.dir().write("HTML\\CE.htm", "<h1>%1</h1><p>%2</p>");
  }

  QString resultPage(const QString& name) const {
    QFile file(session.runtime().file("tavrel-suite/" + name));
    return file.open(QIODevice::ReadOnly) ? platform::fromAnsi(file.readAll()) : QString();
  }
  // The layout point of a point of the window's client area.
  QPoint at(QPoint client) const { return window.contents.topLeft() + client; }

  // How many pixels darker than the background the compositor shows inside `client` (an area
  // of the client area of `shown`, the main window unless named); -1 when the screen cannot be
  // read.
  int ink(const QRect& client) const { return ink(client, window); }
  int ink(const QRect& client, const WaylandSession::Window& shown) const {
    QProcess grim;
    grim.setProcessEnvironment(session.environment());
    const QRect area = client.translated(shown.contents.topLeft());
    grim.start(QStringLiteral("grim"), {"-g", QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), "-"});
    if (!grim.waitForFinished(kPatienceMs)) return -1;
    const QImage image = QImage::fromData(grim.readAllStandardOutput(), "PNG");
    if (image.isNull()) return -1;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
  }

  WaylandSession session{QStringLiteral(WAYLAND_INPUT_EXE)};
  DataFilesFolder folder;
  WaylandSession::Window window;
};

// The first row of a list open under the look-up box: the box's bottom edge is at 82.
constexpr QRect kFirstSuggestionRow(24, 84, 200, 14);

TEST_F(OnWayland, PointerKeysSuggestionsAndTheSelection) {
  if (QStandardPaths::findExecutable("grim").isEmpty() || QStandardPaths::findExecutable("wl-copy").isEmpty())
    GTEST_SKIP() << "grim or wl-clipboard is not installed";
  Program first(folder.file("Tavrel"), session.environment());
  // The window is placed and painted: its tab captions are drawn where the compositor says it
  // stands, and the home page is blank where a suggestion list will open.
  ASSERT_TRUE(waitFor([&] {
    const auto shown = session.window(QStringLiteral("Tavrel"));
    if (shown) window = *shown;
    return shown && ink(kTabRow) > 0 && ink(kFirstSuggestionRow) == 0;
  })) << "the window never appeared";
  EXPECT_EQ(window.appId, "tavrel-suite-dictionary");
  EXPECT_EQ(window.contents.size(), QSize(601, 329));

  // A click on the drawn strip gives it the focus; Right four times brings the Chinese-to-English
  // page. A click into its box, then typing: the list opens right under the box.
  ASSERT_TRUE(session.click(at(kHomeTab)));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(session.key("Right"));
  ASSERT_TRUE(session.click(at(kTextBox)));
  ASSERT_TRUE(session.type("diannao"));
  EXPECT_TRUE(waitFor([&] { return ink(kFirstSuggestionRow) > 20; })) << "no suggestion list under the box";

  // A click on the row takes it: its word is looked up.
  ASSERT_TRUE(session.click(at(kFirstSuggestionRow.center())));
  EXPECT_TRUE(waitFor([&] { return resultPage("电脑").contains("computer"); })) << "the click took no suggestion";

  // Another program's text in the primary selection, looked up from a second start.
  QFile::remove(session.runtime().file("tavrel-suite/电脑"));
  Program owner(QStandardPaths::findExecutable("wl-copy"), session.environment(), {"--primary", "--foreground", "--", " 电脑 \nsecond line"});
  ASSERT_TRUE(waitFor([&] {
    QProcess paste;
    paste.setProcessEnvironment(session.environment());
    paste.start("wl-paste", {"--primary", "--no-newline"});
    return paste.waitForFinished(kPatienceMs) && paste.readAllStandardOutput().contains("电脑");
  })) << "wl-copy did not take the primary selection";
  Program second(folder.file("Tavrel"), session.environment(), {"--selection"});
  ASSERT_TRUE(second.process().waitForFinished(kPatienceMs));
  EXPECT_EQ(second.process().exitCode(), 0);
  EXPECT_TRUE(waitFor([&] { return resultPage("电脑").contains("computer"); })) << "the selection was not looked up";
  const auto focused = session.focusedWindow();
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->title, "Tavrel");
  EXPECT_EQ(first.process().state(), QProcess::Running);
}

// On the character card, in its client pixels: the stroke order (120 twips in, 4800 twips
// square) and the row of its drawn buttons under it.
constexpr QRect kStrokeOrder(8, 8, 320, 320);
constexpr QRect kCardButtons(8, 336, 320, 25);

TEST_F(OnWayland, CharacterCardOpensByKeyboardStepsAStrokeAndClosesOnEscape) {
  if (QStandardPaths::findExecutable("grim").isEmpty()) GTEST_SKIP() << "grim is not installed";
  folder.dir().write("Data\\Base1.lxd", platform::toAnsi(u"永=5|1|丶|ynii|yǒng\r\n"));
  folder.dir().write("Data\\Cards.lxd", cardFixture());
  Program dictionary(folder.file("Tavrel"), session.environment());
  ASSERT_TRUE(waitFor([&] {
    const auto shown = session.window(QStringLiteral("Tavrel"));
    if (shown) window = *shown;
    return shown && ink(kTabRow) > 0;
  })) << "the window never appeared";

  // The character page; "yong" and Enter look up the first suggestion, 永. Tab goes on to the
  // list, whose new row is current, and Enter opens its card.
  ASSERT_TRUE(session.click(at(kHomeTab)));
  ASSERT_TRUE(session.key("Right"));
  ASSERT_TRUE(session.click(at(kTextBox)));
  ASSERT_TRUE(session.type("yong"));
  ASSERT_TRUE(session.key("Return"));
  ASSERT_TRUE(waitFor([&] { return ink(kFirstRow) > 0; })) << "永 was not found";
  ASSERT_TRUE(session.key("Tab"));
  ASSERT_TRUE(session.key("Return"));
  const auto card = session.window(QStringLiteral("字卡：永 yǒng"));
  ASSERT_TRUE(card) << "no card";

  // The whole character at first, and the drawn buttons under it; one stroke after Alt+N.
  int whole = 0;
  ASSERT_TRUE(waitFor([&] { return (whole = ink(kStrokeOrder, *card)) > 0; })) << "no character drawn";
  EXPECT_GT(ink(kCardButtons, *card), 0) << "the card's buttons are not drawn";
  ASSERT_TRUE(session.key("alt+n"));
  int first = 0;
  EXPECT_TRUE(waitFor([&] { return (first = ink(kStrokeOrder, *card)) > 0 && first < whole / 2; }))
      << "Alt+N drew " << first << " of " << whole;

  ASSERT_TRUE(session.key("Escape"));
  EXPECT_TRUE(waitFor([&] {
    const auto focused = session.focusedWindow();
    return focused && focused->title == "Tavrel";
  })) << "Escape left the card open";
}

}  // namespace
