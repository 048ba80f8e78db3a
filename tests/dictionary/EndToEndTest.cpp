// SPDX-License-Identifier: MIT
// The real dictionary under a private X screen, used as a person uses it: switching pages by
// keyboard, wheel and click, typing Chinese and English, pressing buttons by click and by access
// key, reading its message boxes by their titles and the result pages it writes, and closing it
// with No, then Yes; keys that reach only the page in view, Enter, the wheel over results, and
// the drawn controls at twice the pixel density. Skipped where Xvfb or xdotool is missing.
#include "DataFilesFixture.h"
#include "DictionaryWindowPoints.h"
#include "LexiconFiles.h"
#include "support/ScreenWindow.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

using namespace suite::test;
using namespace suite::test::dictionaryWindow;

class Dictionary : public ::testing::Test {
 protected:
  // Device pixels per logical pixel the program runs at.
  explicit Dictionary(int scale = 1) : scale_(scale) {}

  void SetUp() override {
    if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(QFile::copy(TAVREL_EXE, folder.file("Tavrel")));
    QFile::copy(QFileInfo(TAVREL_EXE).dir().filePath("fonts.conf"), folder.file("fonts.conf"));
    write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n国=8|3|囗|lgyi|guó\r\n女=3|3|女|vvvv|nǚ\r\n"));
    write("Data\\Base2.lxd", wordRecord("一心一意", "全心全意", "yī xīn yī yì"));
    write("Data\\Base3.lxd", englishRecord("apple", "n.", "苹果\\苹果树", "fruit"));
    write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=hello|how do you do\r\n"));
    write("Data\\Base5.lxd", explanationRecord(QStringLiteral("中"), QStringLiteral("中：方位词，里面。")));
    write("HTML\\Index.htm", "<p>home</p>");
    write("HTML\\About.htm", "<p>about</p>");
    write("HTML\\English.htm", "<h1>%1</h1><p>%2</p><pre>%3</pre><p>%4</p>");
    write("HTML\\CE.htm", "<h1>%1</h1><pre>%2</pre>");
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("DISPLAY", screen.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_SCALE_FACTOR", QString::number(scale_));
    window.setScale(scale_);
    program = std::make_unique<Program>(folder.file("Tavrel"), env);
    ASSERT_TRUE(window.appear()) << "the window never appeared";
  }

  void write(const QString& relative, const QByteArray& bytes) { folder.dir().write(relative, bytes); }

  QString resultPage(const QString& name) const {
    QFile file(runtime.file("tavrel-suite/" + name));
    return file.open(QIODevice::ReadOnly) ? platform::fromAnsi(file.readAll()) : QString();
  }

  // The part of the window's picture inside `area` (logical pixels).
  QImage picture(const QRect& area) const {
    const QImage whole = window.grab();
    return whole.copy(QRect(area.topLeft() * scale_, area.size() * scale_));
  }
  // How many pixels darker than the background are drawn inside `area`.
  int ink(const QRect& area) const {
    const QImage part = picture(area);
    int dark = 0;
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x)
        if (qGray(part.pixel(x, y)) < 128) ++dark;
    return dark;
  }
  bool holdsText(const QRect& area) const { return ink(area) > 0; }
  // Whether a suggestion list is open.
  bool listShown() const { return !screen.findWindow(QStringLiteral("^输入建议$")).isEmpty(); }

  int scale_;
  VirtualScreen screen{QSize(1024, 768) * scale_};
  DataFilesFolder folder;
  TempDir runtime;
  std::unique_ptr<Program> program;
  ScreenWindow window{screen, QStringLiteral("Tavrel")};
};

TEST_F(Dictionary, FourLookUpsByMouseAndKeyboardThenNoAndYes) {
  // Character page by keyboard: the strip takes the focus on a click and Right goes one page on.
  window.click(kHomeTab);
  window.key("Right");
  window.typeInto(kTextBox, QStringLiteral("中"));
  window.click(kSearchButton);  // the row is added silently
  window.key("alt+s");          // the same character again: it is already in the list
  window.answerBox(QStringLiteral("警告"));
  window.click(kClearButton);
  window.key("alt+s");  // added again after clearing, silently
  window.key("alt+d");
  window.answerBox(QStringLiteral("解释"));
  window.key("alt+s");
  window.answerBox(QStringLiteral("警告"));

  // Word page by the wheel.
  window.click(kStripPage, 5);
  window.typeInto(kTextBox, QStringLiteral("一心一意"));
  window.key("alt+w");
  window.key("alt+w");
  window.answerBox(QStringLiteral("警告"));

  // English page by the wheel: a result page named after the record's word.
  window.click(kStripPage, 5);
  window.typeInto(kTextBox, QStringLiteral("Apple"));
  window.key("alt+m");
  ASSERT_TRUE(waitFor([&] { return !resultPage("apple").isEmpty(); })) << "no English result page";
  EXPECT_EQ(resultPage("apple").toStdString(), "<h1>apple</h1><p>n.</p><pre>苹果\r\n苹果树</pre><p>fruit</p>\r\n\r\n");  // the template's line, then the page's

  // Home page by click, then four pages on by keyboard: Chinese to English.
  window.click(kHomeTab);
  window.key("Right Right Right Right");
  window.typeInto(kTextBox, QStringLiteral("你好"));
  window.key("alt+t");
  ASSERT_TRUE(waitFor([&] { return !resultPage(QStringLiteral("你好")).isEmpty(); })) << "no Chinese result page";
  EXPECT_EQ(resultPage(QStringLiteral("你好")).toStdString(), "<h1>你好</h1><pre>hello\r\nhow do you do</pre>\r\n\r\n");

  // Closing: No keeps the window, Yes ends the program.
  window.askToClose(QStringLiteral("退出"));
  window.answerBox(QStringLiteral("退出"));  // No is the default button
  EXPECT_EQ(program->process().state(), QProcess::Running);
  EXPECT_EQ(screen.findWindow("^Tavrel$"), window.id());
  window.askToClose(QStringLiteral("退出"));
  window.answerBox(QStringLiteral("退出"), "alt+y");
  ASSERT_TRUE(program->process().waitForFinished(kPatienceMs));
  EXPECT_EQ(program->process().exitCode(), 0);
}

TEST_F(Dictionary, KeysReachOnlyThePageInViewAndEnterSearches) {
  // Character page: Enter searches; a second Enter finds the character already listed.
  window.click(kHomeTab);
  window.key("Right");
  window.typeInto(kTextBox, QStringLiteral("中"));
  window.key("Return");
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); })) << "Enter did not search";
  window.key("Return");
  window.answerBox(QStringLiteral("警告"));

  // Word page: Enter searches. Tab walks the page's list, its three buttons (clear, speak,
  // search) and the strip, and comes back to the box: Enter there finds the word already listed.
  window.click(kHomeTab);
  window.key("Right Right");
  window.typeInto(kTextBox, QStringLiteral("一心一意"));
  window.key("Return");
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); })) << "Enter did not search";
  window.key("Tab Tab Tab Tab Tab Tab Return");
  window.answerBox(QStringLiteral("警告"));

  // Alt+R, which both clear buttons answer to, empties the word list only.
  window.key("alt+r");
  ASSERT_TRUE(waitFor([&] { return !holdsText(kFirstRow); })) << "the word list kept its row";
  window.click(kHomeTab);
  window.key("Right");
  EXPECT_TRUE(holdsText(kFirstRow)) << "the character list lost its row";
  window.key("alt+s");  // the character is still there
  window.answerBox(QStringLiteral("警告"));
}

// After pinyin, Enter takes the first suggestion on a Chinese page; on the English page it looks
// up the typed word. Either way the list makes way for the result at once.
TEST_F(Dictionary, EnterTakesTheFirstPinyinSuggestionAndTheListMakesWay) {
  window.click(kHomeTab);
  window.key("Right");
  window.typeInto(kTextBox, QStringLiteral("n"));
  ASSERT_TRUE(waitFor([&] { return listShown(); })) << "no suggestion list";
  window.key("v");  // the box holds one character: the list's query goes on
  window.key("Return");
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); })) << "Enter did not look up the suggestion";
  EXPECT_TRUE(waitFor([&] { return !listShown(); }, 3000)) << "the list stayed open";
  window.key("Return");  // 女 is in the box now: it is already listed
  window.answerBox(QStringLiteral("警告"));

  window.click(kHomeTab);
  window.key("Right Right Right");
  window.typeInto(kTextBox, QStringLiteral("apple"));
  ASSERT_TRUE(waitFor([&] { return listShown(); })) << "no suggestion list";
  window.key("Return");
  ASSERT_TRUE(waitFor([&] { return !resultPage("apple").isEmpty(); })) << "no English result page";
  EXPECT_TRUE(waitFor([&] { return !listShown(); }, 3000)) << "the list covers the result";
}

// Ctrl+plus, Ctrl+minus and the wheel with Ctrl held make the text of both result panes larger
// and smaller, whatever sizes their pages give it.
TEST_F(Dictionary, CtrlKeysAndTheWheelZoomBothResultPanes) {
  const QByteArray style = "<style>body { font-size: 9pt; } .word { font-size: 15pt; }</style>";
  write("HTML\\English.htm", style + "<p class=word>%1</p><p>%2</p><div>%3</div><p>%4</p>");
  write("HTML\\CE.htm", style + "<p class=word>%1</p><div>%2</div>");
  const QRect pane(kStrip + QPoint(10, 114), QSize(560, 150));
  const struct {
    const char* keys;  // from the home tab to the page
    QString word;
    QString page;
  } pages[] = {{"Right Right Right", QStringLiteral("apple"), QStringLiteral("apple")},
               {"Right Right Right Right", QStringLiteral("你好"), QStringLiteral("你好")}};
  for (const auto& p : pages) {
    window.click(kHomeTab);
    window.key(QString::fromLatin1(p.keys));
    window.typeInto(kTextBox, p.word);
    window.click(kSearchButton);
    ASSERT_TRUE(waitFor([&] { return !resultPage(p.page).isEmpty() && holdsText(pane); }))
        << "no result for " << p.word.toStdString();
    window.click(kResultArea);
    const int plain = ink(pane);
    window.key("ctrl+equal ctrl+plus ctrl+equal");  // 150 %
    EXPECT_TRUE(waitFor([&] { return ink(pane) > plain * 1.3; }, 5000)) << "Ctrl+plus left the text as it was";
    window.key("ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus");  // 67 %
    EXPECT_TRUE(waitFor([&] { return ink(pane) < plain * 0.8; }, 5000)) << "Ctrl+minus left the text as it was";
    screen.xdotool({"keydown", "ctrl"});
    window.wheel(kResultArea, 7);  // 150 % again
    screen.xdotool({"keyup", "ctrl"});
    EXPECT_TRUE(waitFor([&] { return ink(pane) > plain * 1.3; }, 5000)) << "Ctrl+wheel left the text as it was";
  }
}

TEST_F(Dictionary, TheWheelOverAResultAtItsEndKeepsThePage) {
  QByteArray lines;
  for (int i = 0; i < 60; ++i) lines += "<p>%2</p>";
  write("HTML\\English.htm", "<h1>%1</h1>" + lines);
  window.click(kHomeTab);
  window.key("Right Right Right");
  window.typeInto(kTextBox, QStringLiteral("apple"));
  window.key("Return");
  ASSERT_TRUE(waitFor([&] { return !resultPage("apple").isEmpty(); })) << "no English result page";

  window.click(kResultArea);
  const QImage tabs = picture(kTabRow);
  window.wheel(kResultArea, -40);  // down to the end and on
  EXPECT_TRUE(picture(kTabRow) == tabs) << "the wheel switched pages";

  // A short list, with nothing to scroll.
  window.click(kHomeTab);
  window.key("Left Left Left Left");  // round to the word page
  window.typeInto(kTextBox, QStringLiteral("一心一意"));
  window.key("Return");
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); }));
  window.click(kResultArea);
  const QImage wordTabs = picture(kTabRow);
  window.wheel(kResultArea, -3);
  window.wheel(kResultArea, 1);
  EXPECT_TRUE(picture(kTabRow) == wordTabs) << "the wheel switched pages";
}

// At twice the pixel density the strip's captions are drawn as finely as Qt draws a label: a
// surface drawn at one scale and stretched shows 2 × 2 blocks of equal pixels (or, smoothed,
// no dark pixel right beside a light one).
class DictionaryAtTwice : public Dictionary {
 protected:
  DictionaryAtTwice() : Dictionary(2) {}
};

struct Sharpness {
  double finerThanBlocks = 0;  // inked 2 × 2 blocks whose pixels differ, of all inked blocks
  double steepEdges = 0;       // dark pixels with a light neighbour, of all dark pixels
};

Sharpness sharpnessOf(const QImage& text) {
  int inked = 0, varied = 0, dark = 0, steep = 0;
  for (int y = 0; y + 1 < text.height(); y += 2)
    for (int x = 0; x + 1 < text.width(); x += 2) {
      const QRgb p[4] = {text.pixel(x, y), text.pixel(x + 1, y), text.pixel(x, y + 1), text.pixel(x + 1, y + 1)};
      if (std::none_of(p, p + 4, [](QRgb v) { return qGray(v) < 160; })) continue;
      ++inked;
      if (p[0] != p[1] || p[0] != p[2] || p[0] != p[3]) ++varied;
    }
  for (int y = 0; y < text.height(); ++y)
    for (int x = 1; x + 1 < text.width(); ++x) {
      if (qGray(text.pixel(x, y)) >= 80) continue;
      ++dark;
      if (qGray(text.pixel(x - 1, y)) > 200 || qGray(text.pixel(x + 1, y)) > 200) ++steep;
    }
  return {inked ? double(varied) / inked : 0, dark ? double(steep) / dark : 0};
}

// The longest run of dark pixels along any row of `picture`.
int longestDarkRun(const QImage& picture) {
  int longest = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0, run = 0; x < picture.width(); ++x) {
      run = qGray(picture.pixel(x, y)) < 128 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  return longest;
}

// Held down with the focus, the search button's caption moves onto the bottom row of its dotted
// focus frame: the access key's underline stays a line there instead of turning into dots.
TEST_F(DictionaryAtTwice, TheAccessKeyUnderlineStaysWholeWhileTheFocusedButtonIsHeld) {
  window.click(kHomeTab);
  window.key("Right");
  window.typeInto(kTextBox, QStringLiteral("中"));
  window.click(kSearchButton);  // the button takes the focus and keeps it after its search
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); }));
  // The frame's bottom row under "(S)", right of the Chinese glyphs (whose strokes could make
  // lines of their own): the frame's dots alone make no line of 5 pixels.
  const QRect frameRow(kSearchButton - QPoint(52, 12) + QPoint(60, 21), QSize(35, 1));
  screen.xdotool({"keydown", "space"});
  EXPECT_TRUE(waitFor([&] { return longestDarkRun(picture(frameRow)) >= 5 * scale_; }, 5000))
      << "longest line " << longestDarkRun(picture(frameRow));
  screen.xdotool({"keyup", "space"});  // a click: the character is listed already
  window.answerBox(QStringLiteral("警告"));
}

TEST_F(DictionaryAtTwice, TabCaptionsAreAsSharpAsAQtLabel) {
  window.click(kHomeTab);
  window.key("Right");  // the character page, with its label
  ASSERT_TRUE(waitFor([&] { return holdsText(kTopLabel); }));
  const Sharpness captions = sharpnessOf(picture(kTabRow));
  const Sharpness label = sharpnessOf(picture(kTopLabel));
  ASSERT_GT(label.finerThanBlocks, 0.2);
  EXPECT_GE(captions.finerThanBlocks, label.finerThanBlocks / 2)
      << captions.finerThanBlocks << " against the label's " << label.finerThanBlocks;
  EXPECT_GE(captions.steepEdges, label.steepEdges / 2)
      << captions.steepEdges << " against the label's " << label.steepEdges;
}

}  // namespace

namespace {

// The handwriting pad opened from the character page by its access key: 中 written stroke by
// stroke with the pointer, taken with its number key, and found by the page's look-up. Then the
// radical index from the character box's context menu, by keyboard alone: 囗, then 国.
TEST_F(Dictionary, WritesAndFindsACharacterThenFindsOneByItsRadical) {
  if (!QFile::exists(QStringLiteral("/usr/share/tegaki/models/zinnia/handwriting-zh_CN.model")))
    GTEST_SKIP() << "the handwriting model is not installed (tegaki-zinnia-simplified-chinese)";
  window.click(kHomeTab);
  window.key("Right");
  window.key("alt+h");
  ScreenWindow pad{screen, QStringLiteral("手写输入")};
  ASSERT_TRUE(pad.appear()) << "the handwriting pad never appeared";
  // The pad fills the window's left part: 288 pixels square from (8, 8).
  const QPoint o(8, 8);
  pad.drag({o + QPoint(80, 100), o + QPoint(80, 140), o + QPoint(80, 180)});
  pad.drag({o + QPoint(80, 100), o + QPoint(150, 100), o + QPoint(210, 100), o + QPoint(210, 140), o + QPoint(210, 180)});
  pad.drag({o + QPoint(80, 180), o + QPoint(150, 180), o + QPoint(210, 180)});
  pad.drag({o + QPoint(145, 40), o + QPoint(145, 150), o + QPoint(145, 260)});
  pad.key("1");  // the data holds 中 and 国 only: 中 comes first
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); })) << "the written character was not looked up";
  pad.key("Escape");
  ASSERT_TRUE(waitFor([&] { return !pad.visible(); })) << "Escape did not close the pad";

  window.click(kClearButton);
  window.click(kTextBox);
  window.key("Menu");  // the box's context menu: its two entries come last
  window.key("Up Return");
  ScreenWindow index{screen, QStringLiteral("部首检字")};
  ASSERT_TRUE(index.appear()) << "the radical index never appeared";
  index.key("Right Return");  // 丨, then 囗: its one character
  index.key("Return");
  ASSERT_TRUE(waitFor([&] { return holdsText(kFirstRow); })) << "the chosen character was not looked up";
  index.key("Escape");
}

}  // namespace
