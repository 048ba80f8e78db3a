// The real dictionary under a private X screen, used as a person uses it: switching pages by
// keyboard, wheel and click, typing Chinese and English, pressing buttons by click and by access
// key, reading its message boxes by their titles and the result pages it writes, and closing it
// with No, then Yes. Skipped where Xvfb or xdotool is missing.
#include "DataFilesFixture.h"
#include "LexiconFiles.h"
#include "XSession.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace suite::test;

// Client pixels of the window: the strip stands at (8, 8); page controls inside it at their
// twips / 15.
constexpr QPoint kStrip(8, 8);
constexpr QPoint kHomeTab = kStrip + QPoint(10, 8);      // inside tab 0, the leftmost tab
constexpr QPoint kStripPage = kStrip + QPoint(400, 25);  // the strip's own surface, below its tabs
constexpr QPoint kTextBox = kStrip + QPoint(8 + 284, 56 + 9);
constexpr QPoint kClearButton = kStrip + QPoint(120 + 52, 280 + 12);
constexpr QPoint kSearchButton = kStrip + QPoint(472 + 52, 280 + 12);

class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(QFile::copy(TAVREL_EXE, folder.file("Tavrel")));
    QFile::copy(QFileInfo(TAVREL_EXE).dir().filePath("fonts.conf"), folder.file("fonts.conf"));
    write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n国=8|3|囗|lgyi|guó\r\n"));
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
    program = std::make_unique<Program>(folder.file("Tavrel"), env);
    ASSERT_TRUE(waitFor([&] { return !(window = screen.findWindow("^Tavrel$")).isEmpty(); }))
        << "the window never appeared";
    const QString shell = screen.xdotool({"getwindowgeometry", "--shell", window});
    for (const QString& line : shell.split('\n')) {
      if (line.startsWith("X=")) origin.setX(line.mid(2).toInt());
      if (line.startsWith("Y=")) origin.setY(line.mid(2).toInt());
    }
  }

  void write(const QString& relative, const QByteArray& bytes) { folder.dir().write(relative, bytes); }

  void click(QPoint client, int button = 1) {
    const QPoint at = origin + client;
    screen.xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click",
                    QString::number(button)});
  }
  // Keys pressed one after another, named as xdotool names them and separated by blanks.
  void key(const QString& keys) { screen.xdotool(QStringList{"key", "--delay", "80"} + keys.split(' ')); }
  void typeInto(QPoint box, const QString& text) {
    click(box);
    screen.xdotool({"type", "--delay", "80", text});
  }
  // Waits for the message box titled `title` and answers it with `answer`.
  void answerBox(const QString& title, const QString& answer = "Return") {
    QString box;
    ASSERT_TRUE(waitFor([&] { return !(box = screen.findWindow('^' + title + '$')).isEmpty(); }))
        << "no box titled " << title.toStdString() << "; windows: " << visibleWindows().toStdString();
    screen.xdotool({"windowfocus", "--sync", box});
    screen.xdotool({"key", answer});
    ASSERT_TRUE(waitFor([&] { return screen.findWindow('^' + title + '$').isEmpty(); }));
    // No window manager hands the keyboard back to the window, so the test does.
    if (!screen.findWindow("^Tavrel$").isEmpty()) screen.xdotool({"windowfocus", "--sync", window});
  }
  // Asks the window to close until its question shows: a request that comes while the window is
  // still finishing the previous one is dropped, as a second click on a close box would be.
  void askToClose() {
    ASSERT_TRUE(waitFor([&] {
      return screen.requestClose(window) &&
             waitFor([&] { return !screen.findWindow(QStringLiteral("^退出$")).isEmpty(); }, 1000);
    })) << "the window never asked";
  }
  QString visibleWindows() const {
    QStringList names;
    for (const QString& id : screen.xdotool({"search", "--onlyvisible", "--name", "."}).split('\n'))
      names << screen.xdotool({"getwindowname", id});
    return names.join(", ");
  }
  QString resultPage(const QString& name) const {
    QFile file(runtime.file("tavrel-suite/" + name));
    return file.open(QIODevice::ReadOnly) ? platform::fromAnsi(file.readAll()) : QString();
  }

  VirtualScreen screen;
  DataFilesFolder folder;
  TempDir runtime;
  std::unique_ptr<Program> program;
  QString window;
  QPoint origin;
};

TEST_F(Dictionary, FourLookUpsByMouseAndKeyboardThenNoAndYes) {
  // Character page by keyboard: the strip takes the focus on a click and Right goes one page on.
  click(kHomeTab);
  key("Right");
  typeInto(kTextBox, QStringLiteral("中"));
  click(kSearchButton);  // the row is added silently
  key("alt+s");          // the same character again: it is already in the list
  answerBox(QStringLiteral("警告"));
  click(kClearButton);
  key("alt+s");  // added again after clearing, silently
  key("alt+d");
  answerBox(QStringLiteral("解释"));
  key("alt+s");
  answerBox(QStringLiteral("警告"));

  // Word page by the wheel.
  click(kStripPage, 5);
  typeInto(kTextBox, QStringLiteral("一心一意"));
  key("alt+w");
  key("alt+w");
  answerBox(QStringLiteral("警告"));

  // English page by the wheel: a result page named after the record's word.
  click(kStripPage, 5);
  typeInto(kTextBox, QStringLiteral("Apple"));
  key("alt+m");
  ASSERT_TRUE(waitFor([&] { return !resultPage("apple").isEmpty(); })) << "no English result page";
  EXPECT_EQ(resultPage("apple").toStdString(), "<h1>apple</h1><p>n.</p><pre>苹果\r\n苹果树</pre><p>fruit</p>\r\n\r\n");  // the template's line, then the page's

  // Home page by click, then four pages on by keyboard: Chinese to English.
  click(kHomeTab);
  key("Right Right Right Right");
  typeInto(kTextBox, QStringLiteral("你好"));
  key("alt+t");
  ASSERT_TRUE(waitFor([&] { return !resultPage(QStringLiteral("你好")).isEmpty(); })) << "no Chinese result page";
  EXPECT_EQ(resultPage(QStringLiteral("你好")).toStdString(), "<h1>你好</h1><pre>hello\r\nhow do you do</pre>\r\n\r\n");

  // Closing: No keeps the window, Yes ends the program.
  askToClose();
  answerBox(QStringLiteral("退出"));  // No is the default button
  EXPECT_EQ(program->process().state(), QProcess::Running);
  EXPECT_EQ(screen.findWindow("^Tavrel$"), window);
  askToClose();
  answerBox(QStringLiteral("退出"), "alt+y");
  ASSERT_TRUE(program->process().waitForFinished(kPatienceMs));
  EXPECT_EQ(program->process().exitCode(), 0);
}

}  // namespace
