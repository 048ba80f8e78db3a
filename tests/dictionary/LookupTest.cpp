// SPDX-License-Identifier: MIT
// The four look-up handlers on real list views, panes and text boxes, with scripted boxes.
#include "DataFilesFixture.h"
#include "LexiconFiles.h"
#include "LookupPages.h"

#include "dictionary/CharacterLookup.h"
#include "dictionary/ChineseEnglishLookup.h"
#include "dictionary/EnglishLookup.h"
#include "dictionary/ResultPage.h"
#include "dictionary/WordLookup.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/Events.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "support/EnvironmentSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using platform::MessageBoxRequest;
using suite::test::englishRecord;
using suite::test::explanationRecord;
using suite::test::wordRecord;

// A message box request reduced to text, title and style; the defaulted == compares all three, so
// a whole list of expected boxes is checked in one EXPECT_EQ.
struct Box {
  QString text;
  QString title;
  int style;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.text.toStdString() << " / " << b.title.toStdString() << " / " << b.style;
}

// One installed dictionary with its lexicons, the page controls, a private temporary folder of
// its own, and scripted message boxes.
class Lookup : public ::testing::Test, protected suite::test::LookupPages {
 protected:
  // Everything a handler reads must exist under the app path before its first call, and the box
  // limits match those the main window's form gives (1 and 24). Base1 and Base4 pass through
  // toAnsi, so they are stored in the platform code page, their lines ending in CRLF.
  void SetUp() override {
    platform::app::setPath(folder.path());
    searchText.setMaxLength(1);
    for (platform::TextBox* box : {&searchLexicon, &englishSearch, &searchCE}) box->setMaxLength(24);
    // Each line is character=fields split by "|"; the five fields become the row's sub-items 1 to
    // 5 in this order.
    write("Data\\Base1.lxd", platform::toAnsi(u"中=4|1|丨|khk|zhōng\r\n国=8|3|囗|lgyi|guó\r\n"));
    write("Data\\Base5.lxd", explanationRecord(QStringLiteral("中"), QStringLiteral("中：居中")));
    write("Data\\Base2.lxd", wordRecord("一心一意", "whole-hearted", "yī xīn yī yì") + wordRecord("Tofu", "豆腐", "dòu fu"));
    write("Data\\Base3.lxd", englishRecord("apple", "n.", "a\\b", "fruit") +
                                 englishRecord("../evil", "x", "", ""));
    // One entry per case the tests need: two parts, blanks only, only "|", Latin letters, markup,
    // two dots and a slash.
    write("Data\\Base4.lxd", platform::toAnsi(u"[Dictionary]\r\n你好=hello|hi\r\n空=   \r\n线=|\r\n"
                                              u"ABC=letters\r\n<b>x=bold\r\n..=dots\r\na/b=slash\r\n"));
    write("HTML\\English.htm", "<p>%1</p><p>%2</p><pre>%3</pre><pre>%3</pre><p>%4</p>");
    write("HTML\\CE.htm", "<h1>%1</h1><pre>%2</pre>");
  }
  // The hook's lambda captures this fixture by reference, so it must not outlive the test.
  void TearDown() override { platform::setYieldHook(nullptr); }

  void write(const QString& relative, const QByteArray& bytes) { folder.dir().write(relative, bytes); }

  QList<Box> shown() const {
    QList<Box> result;
    for (const MessageBoxRequest& r : boxes.shown()) result.append({r.text, r.title, r.style});
    return result;
  }
  // The result page of `name` in the temporary folder.
  QString resultFile(const QString& name) const { return runtime.path() + "/tavrel-suite/" + name; }
  // An absent page gives an empty array, so comparing it with an expected page fails the check
  // instead of aborting the test.
  QByteArray resultBytes(const QString& name) const {
    QFile file(resultFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  suite::test::DataFilesFolder folder;
  // Result pages land in its tavrel-suite subfolder because runtimeSetting points XDG_RUNTIME_DIR
  // here; runtime is declared first so its path is ready when runtimeSetting is built.
  QTemporaryDir runtime;
  suite::test::EnvironmentSetting runtimeSetting{"XDG_RUNTIME_DIR", runtime.path()};
  // Records each message box request in order; answers and whileOpen callbacks are scripted per
  // test.
  platform::testing::ScriptedMessageBoxes boxes;

};

const Box kDamaged{QStringLiteral("词库被损坏!"), QStringLiteral("错误"), 16};

// Removing HTML\About.htm alone stops all five calls: each shows kDamaged once, no list gets a row
// and both panes stay on about:blank.
TEST_F(Lookup, EveryHandlerStopsWithAnErrorWhenADataFileIsMissing) {
  folder.remove("HTML\\About.htm");
  searchText.setText(QStringLiteral("中"));
  searchLexicon.setText(QStringLiteral("一心一意"));
  englishSearch.setText("apple");
  searchCE.setText(QStringLiteral("你好"));
  cmdSearchText_Click(characterPage);
  cmdDescribe_Click(characterPage);
  cmdSearchLexicon_Click(wordPage);
  cmdSearchEnglish_Click(englishPage);
  cmdSearchCE_Click(cePage);
  EXPECT_EQ(shown(), QList<Box>(5, kDamaged));
  EXPECT_EQ(searchResult.ListItems().Count() + lexiconResult.ListItems().Count(), 0);
  EXPECT_EQ(englishResult.LocationURL(), "about:blank");
  EXPECT_EQ(ceResult.LocationURL(), "about:blank");
}

// The empty string and a lone space are both treated as no input, so each pass gives the same five
// warnings in call order.
TEST_F(Lookup, EmptyOrBlankInputGetsEachPagesWarning) {
  for (const QString& input : {QString(), QStringLiteral(" ")}) {
    for (platform::TextBox* box : {&searchText, &searchLexicon, &englishSearch, &searchCE}) box->setText(input);
    cmdSearchText_Click(characterPage);
    cmdDescribe_Click(characterPage);
    cmdSearchLexicon_Click(wordPage);
    cmdSearchEnglish_Click(englishPage);
    cmdSearchCE_Click(cePage);
  }
  const QString warning = QStringLiteral("警告");
  const QList<Box> once = {{QStringLiteral("请输入需要搜索的文字!"), warning, 48},
                           {QStringLiteral("请输入需要搜索的文字!"), warning, 48},
                           {QStringLiteral("请输入需要搜索的词语!"), warning, 48},
                           {QStringLiteral("请输入需要搜索的文字!"), warning, 48},
                           {QStringLiteral("请输入需要搜索的汉语!"), warning, 48}};
  EXPECT_EQ(shown(), once + once);
  EXPECT_EQ(cmdSearchText.Caption(), "开始搜索(&S)");  // never left idle
}

TEST_F(Lookup, CharacterRowIsAddedOnceAndAgainAfterClearing) {
  searchText.setText(QStringLiteral("中"));
  // While the scan runs and while its message is open, the button is busy.
  platform::setYieldHook([&] {
    EXPECT_EQ(cmdSearchText.Caption(), "搜索中...");
    EXPECT_FALSE(cmdSearchText.Enabled());
  });
  // whileOpen fires for every box; only the duplicate warning of the second click opens one, and
  // the button must still be disabled then.
  boxes.whileOpen([&](const MessageBoxRequest&) { EXPECT_FALSE(cmdSearchText.Enabled()); });
  cmdSearchText_Click(characterPage);
  ASSERT_EQ(searchResult.ListItems().Count(), 1);
  platform::ListItem* row = searchResult.ListItems().Item(1);
  EXPECT_EQ(row->Key(), QStringLiteral("中"));
  EXPECT_EQ(row->Text(), QStringLiteral("中"));
  const QStringList expected = {"4", "1", QStringLiteral("丨"), "khk", QString::fromUtf16(u"zhōng")};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(row->ListSubItems().Item(i), expected[i - 1]);
  EXPECT_EQ(cmdSearchText.Caption(), "开始搜索(&S)");
  EXPECT_TRUE(cmdSearchText.Enabled());
  EXPECT_TRUE(boxes.shown().isEmpty());

  // The same character again is found among the list's rows, so there is a warning and no second
  // row.
  cmdSearchText_Click(characterPage);
  EXPECT_EQ(shown(), (QList<Box>{{QStringLiteral("该字可能已经存在!"), QStringLiteral("警告"), 48}}));
  EXPECT_EQ(searchResult.ListItems().Count(), 1);

  searchResult.ListItems().Clear();
  // After Clear the character counts as new, so the duplicate check looks only at the current
  // rows.
  cmdSearchText_Click(characterPage);
  EXPECT_EQ(searchResult.ListItems().Count(), 1);
  EXPECT_TRUE(cmdSearchText.Enabled());
}

// 国 has a Base1 row but no Base5 record, and 字 is in neither; 中's explanation still shows though
// only the 国 row is listed, so the explanation is looked up apart from the list.
TEST_F(Lookup, CharacterNotFoundAndExplanationIndependentOfTheRow) {
  searchText.setText(QStringLiteral("国"));
  cmdSearchText_Click(characterPage);   // has a row
  cmdDescribe_Click(characterPage);     // has no explanation record
  searchText.setText(QStringLiteral("字"));
  cmdSearchText_Click(characterPage);
  searchText.setText(QStringLiteral("中"));
  cmdDescribe_Click(characterPage);
  const Box notFound{QStringLiteral("没有搜索到该文字!"), QStringLiteral("提示"), 64};
  EXPECT_EQ(shown(), (QList<Box>{notFound, notFound, {QStringLiteral("中：居中"), QStringLiteral("解释"), 64}}));
  EXPECT_EQ(searchResult.ListItems().Count(), 1);
  EXPECT_EQ(cmdDescribe.Caption(), "该字解释(&D)");
  EXPECT_TRUE(cmdDescribe.Enabled());
}

// A character the code page has no place for could never be in the lexicons: both searches say
// so, for a pair (𠀀, 😀) as for a single unit (한), and add nothing.
TEST_F(Lookup, ACharacterOutsideTheCodePageIsSaidToBeOutsideTheDictionary) {
  // Each of the three inputs warns once per handler, six boxes in all.
  const Box outside{QStringLiteral("该字不在本词典的字库中!"), QStringLiteral("警告"), 48};
  for (const char16_t* character : {u"\U00020000", u"\U0001F600", u"한"}) {
    searchText.setText(QString::fromUtf16(character));
    // The box limited to 1 still holds a whole surrogate pair, so the warning does not come from a
    // cut input.
    ASSERT_EQ(searchText.Text(), QString::fromUtf16(character));
    cmdSearchText_Click(characterPage);
    cmdDescribe_Click(characterPage);
  }
  EXPECT_EQ(shown(), QList<Box>(6, outside));
  EXPECT_EQ(searchResult.ListItems().Count(), 0);
}

// The clicked flag makes the hook click the word search at the first yield only, not again at each
// later yield of the same scan.
TEST_F(Lookup, AClickDuringAScanRunsItsWholeHandlerFirst) {
  // Several lines to pass over, so the character scan yields before it finds its line.
  write("Data\\Base1.lxd", platform::toAnsi(u"一=1|1|一|ggll|yī\r\n二=2|2|二|fgg|èr\r\n中=4|1|丨|khk|zhōng\r\n"));
  searchText.setText(QStringLiteral("中"));
  searchLexicon.setText(QStringLiteral("一心一意"));
  bool clicked = false;
  platform::setYieldHook([&] {
    if (clicked) return;
    clicked = true;
    cmdSearchLexicon_Click(wordPage);
    // The word search has run to its end while the character search is still busy.
    EXPECT_EQ(lexiconResult.ListItems().Count(), 1);
    EXPECT_EQ(cmdSearchLexicon.Caption(), "查询词语(&W)");
    EXPECT_TRUE(cmdSearchLexicon.Enabled());
    EXPECT_FALSE(cmdSearchText.Enabled());
    EXPECT_EQ(searchResult.ListItems().Count(), 0);
  });
  cmdSearchText_Click(characterPage);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(searchResult.ListItems().Count(), 1);
  EXPECT_TRUE(cmdSearchText.Enabled());
}

// The box is read and trimmed when the click starts, so the hook's "Tofu" does not change the row.
// Later "tofu" misses the "Tofu" record and "一心" misses 一心一意, so words match whole and with case.
TEST_F(Lookup, WordIsTakenOnceTrimmedAndAddedOnce) {
  searchLexicon.setText(QStringLiteral("  一心一意 "));
  // Editing the box during the scan does not change the word searched.
  platform::setYieldHook([&] { searchLexicon.setText("Tofu"); });
  // Every box in this test opens while its handler is still busy.
  boxes.whileOpen([&](const MessageBoxRequest&) {
    EXPECT_EQ(cmdSearchLexicon.Caption(), "搜索中...");
    EXPECT_FALSE(cmdSearchLexicon.Enabled());
  });
  cmdSearchLexicon_Click(wordPage);
  platform::setYieldHook(nullptr);
  ASSERT_EQ(lexiconResult.ListItems().Count(), 1);
  platform::ListItem* row = lexiconResult.ListItems().Item(1);
  EXPECT_EQ(row->Key(), QStringLiteral("一心一意"));
  EXPECT_EQ(row->ListSubItems().Item(1), "whole-hearted");
  EXPECT_EQ(row->ListSubItems().Item(2), QString::fromUtf16(u"yī xīn yī yì"));

  searchLexicon.setText(QStringLiteral("一心一意"));
  cmdSearchLexicon_Click(wordPage);
  searchLexicon.setText("tofu");
  cmdSearchLexicon_Click(wordPage);
  searchLexicon.setText(QStringLiteral("一心"));
  cmdSearchLexicon_Click(wordPage);
  const Box notFound{QStringLiteral("没有搜索到该词语!"), QStringLiteral("提示"), 64};
  EXPECT_EQ(shown(), (QList<Box>{{QStringLiteral("该词语可能已经存在!"), QStringLiteral("警告"), 48}, notFound, notFound}));
  EXPECT_EQ(lexiconResult.ListItems().Count(), 1);
  EXPECT_EQ(cmdSearchLexicon.Caption(), "查询词语(&W)");
  EXPECT_TRUE(cmdSearchLexicon.Enabled());
}

// All three spellings find the record and write the page under the record's word. Fields fill in
// order: %2 takes "%4", which the later %4 pass turns into "fruit"; "\" becomes CRLF, and two
// CRLFs end the page.
TEST_F(Lookup, EnglishPageIsNamedAfterTheRecordAndFilledInOrder) {
  write("HTML\\English.htm", "<p>%1</p><pre>%3|%3</pre><i>%2</i>");
  write("Data\\Base3.lxd", englishRecord("apple", "%4", "a\\b", "fruit"));
  for (const char* input : {"Apple", " apple ", "APPLE"}) {
    englishSearch.setText(input);
    cmdSearchEnglish_Click(englishPage);
    EXPECT_EQ(resultBytes("apple"), "<p>apple</p><pre>a\r\nb|a\r\nb</pre><i>fruit</i>\r\n\r\n") << input;
    EXPECT_EQ(QFileInfo(englishResult.LocationURL().mid(7)).fileName(), "apple");
    EXPECT_EQ(englishResult.PageText().left(5), "apple");
  }
  EXPECT_FALSE(QFile::exists(resultFile("Apple")));
  // A new template shows in the pane at the next look-up of the same word.
  write("HTML\\English.htm", "<p>changed %1</p>");
  cmdSearchEnglish_Click(englishPage);
  EXPECT_EQ(englishResult.PageText().trimmed(), "changed apple");
  EXPECT_EQ(cmdSearchEnglish.Caption(), "搜索单词(&M)");
  EXPECT_TRUE(cmdSearchEnglish.Enabled());
  EXPECT_TRUE(boxes.shown().isEmpty());
}

// A miss leaves the pane blank. "../EVIL" matches "../evil" regardless of case, and its page is
// written as "..%2Fevil" inside tavrel-suite, not one folder up.
TEST_F(Lookup, EnglishNotFoundLeavesThePaneAndAnUnsafeWordStaysInTheTemporaryFolder) {
  englishSearch.setText("pear");
  cmdSearchEnglish_Click(englishPage);
  EXPECT_EQ(shown(), (QList<Box>{{QStringLiteral("没有搜索到该文字!"), QStringLiteral("提示"), 64}}));
  EXPECT_EQ(englishResult.LocationURL(), "about:blank");

  englishSearch.setText("../EVIL");
  cmdSearchEnglish_Click(englishPage);
  EXPECT_TRUE(QFile::exists(resultFile("..%2Fevil")));
  EXPECT_FALSE(QFile::exists(runtime.path() + "/evil"));
  EXPECT_TRUE(englishResult.PageText().startsWith("../evil"));
}

// The input is trimmed, "|" in the rendering becomes CRLF, and the page is compared after toAnsi,
// so it is written in the code page.
TEST_F(Lookup, ChineseEnglishPageJoinsLinesAndEscapesTheUsersText) {
  searchCE.setText(QStringLiteral(" 你好 "));
  cmdSearchCE_Click(cePage);
  EXPECT_EQ(resultBytes(QStringLiteral("你好")), platform::toAnsi(u"<h1>你好</h1><pre>hello\r\nhi</pre>\r\n\r\n"));
  EXPECT_TRUE(ceResult.PageText().startsWith(QStringLiteral("你好")));

  // Keys of Latin letters match without regard to case; each input names its own file.
  for (const char* input : {"ABC", "abc"}) {
    searchCE.setText(input);
    cmdSearchCE_Click(cePage);
    EXPECT_TRUE(QFile::exists(resultFile(input))) << input;
  }
  // The typed text is HTML-escaped in the heading and percent-escaped in the page name.
  searchCE.setText("<b>x");
  cmdSearchCE_Click(cePage);
  EXPECT_EQ(resultBytes("%3Cb%3Ex"), "<h1>&lt;b&gt;x</h1><pre>bold</pre>\r\n\r\n");
  for (const char* input : {"..", "a/b"}) {
    searchCE.setText(input);
    cmdSearchCE_Click(cePage);
  }
  EXPECT_TRUE(QFile::exists(resultFile("%2E%2E")));
  EXPECT_TRUE(QFile::exists(resultFile("a%2Fb")));
  // A rendering of only "|" is two line breaks, so it counts as found.
  searchCE.setText(QStringLiteral("线"));
  cmdSearchCE_Click(cePage);
  EXPECT_EQ(resultBytes(QStringLiteral("线")), platform::toAnsi(u"<h1>线</h1><pre>\r\n</pre>\r\n\r\n"));
  EXPECT_TRUE(boxes.shown().isEmpty());
}

// A rendering of blanks only is a miss, like an absent key; the pane stays blank.
TEST_F(Lookup, ChineseEnglishWithoutRenderingKeepsThePage) {
  for (const QString& input : {QStringLiteral("空"), QStringLiteral("再见")}) {
    searchCE.setText(input);
    cmdSearchCE_Click(cePage);
  }
  const Box notFound{QStringLiteral("没有搜索到该词语!"), QStringLiteral("提示"), 64};
  EXPECT_EQ(shown(), (QList<Box>{notFound, notFound}));
  EXPECT_EQ(ceResult.LocationURL(), "about:blank");
}

// 200 characters of 长 take 400 bytes in the code page; the rendering is cut to 254 bytes, 127
// characters, before the two CRLFs.
TEST_F(Lookup, ChineseEnglishRenderingIsCutAt254Bytes) {
  write("Data\\Base4.lxd", platform::toAnsi(QStringLiteral("[Dictionary]\r\n长=") + QString(200, u'长') + QStringLiteral("\r\n")));
  write("HTML\\CE.htm", "%2");
  searchCE.setText(QStringLiteral("长"));
  cmdSearchCE_Click(cePage);
  EXPECT_EQ(resultBytes(QStringLiteral("长")), platform::toAnsi(QString(127, u'长') + QStringLiteral("\r\n\r\n")));
}

// "/", "\", reserved file-name characters, control characters and "%" itself become uppercase %XX;
// "." and ".." are escaped whole while "..." stays as it is.
TEST(ResultPageName, KeepsEveryWordOneFileInsideTheFolder) {
  struct Case {
    QString word;
    QString name;
  };
  const Case cases[] = {
      {"apple", "apple"},          {QStringLiteral("你好"), QStringLiteral("你好")},
      {".", "%2E"},                {"..", "%2E%2E"},
      {"...", "..."},              {"a/b\\c", "a%2Fb%5Cc"},
      {"100%", "100%25"},          {"a:b*c?\"<>|", "a%3Ab%2Ac%3F%22%3C%3E%7C"},
      {QString::fromLatin1("a\0b\nc", 5), "a%00b%0Ac"},
  };
  for (const Case& c : cases) EXPECT_EQ(resultPageName(c.word), c.name) << c.word.toStdString();
  // The "&" of each produced entity is not escaped a second time.
  EXPECT_EQ(escapeHtml("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}

}  // namespace
