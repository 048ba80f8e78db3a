// The real dictionary under a private X screen, used as a person uses it: switching pages by
// keyboard, wheel and click, typing Chinese and English, pressing buttons by click and by access
// key, reading its message boxes by their titles and the result pages it writes, and closing it
// with No, then Yes. Skipped where Xvfb or xdotool is missing.
#include "DataFilesFixture.h"
#include "DictionaryWindowPoints.h"
#include "LexiconFiles.h"
#include "support/ScreenWindow.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace suite::test;
using namespace suite::test::dictionaryWindow;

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
    ASSERT_TRUE(window.appear()) << "the window never appeared";
  }

  void write(const QString& relative, const QByteArray& bytes) { folder.dir().write(relative, bytes); }

  QString resultPage(const QString& name) const {
    QFile file(runtime.file("tavrel-suite/" + name));
    return file.open(QIODevice::ReadOnly) ? platform::fromAnsi(file.readAll()) : QString();
  }

  VirtualScreen screen;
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

}  // namespace
