// SPDX-License-Identifier: MIT
#include "platform/controls/BrowserPane.h"
#include "platform/controls/HtmlPage.h"

#include "platform/CodePage.h"
#include "support/TempDir.h"

#include "WheelSink.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using platform::BrowserPane;
using suite::test::TempDir;

TEST(HtmlPage, DecodesByMarkOrDeclaredCharsetAndOtherwiseAsCodePage936) {
  const QString chinese = QStringLiteral("汉语");
  const QByteArray gbk = platform::toAnsi(chinese);
  const QByteArray utf8 = chinese.toUtf8();
  struct Case {
    QByteArray bytes;
    QString expected;
  };
  const Case cases[] = {
      {"<p>" + gbk, "<p>" + chinese},
      {"<meta charset=\"gb2312\"><p>" + gbk, "<meta charset=\"gb2312\"><p>" + chinese},
      {"<meta http-equiv=Content-Type content='text/html; charset=GBK'>" + gbk,
       "<meta http-equiv=Content-Type content='text/html; charset=GBK'>" + chinese},
      {"<meta charset=utf-8>" + utf8, "<meta charset=utf-8>" + chinese},
      {"\xEF\xBB\xBF" + utf8, chinese},
      {"<pre>a\r\nb\rc\nd</pre>", "<pre>a\nb\nc\nd</pre>"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::decodeHtmlPage(c.bytes), c.expected) << c.bytes.toStdString();
}

TEST(BrowserPane, ShowsAnExtensionlessCodePageFileAsHtml) {
  TempDir dir;
  const QString path = dir.write("apple", "<html><head><meta charset=gb2312></head><body><b>" +
                                              platform::toAnsi(QStringLiteral("苹果")) + "</b></body></html>");
  BrowserPane pane;
  pane.Navigate(path);
  EXPECT_EQ(pane.PageText().trimmed(), QStringLiteral("苹果"));
  EXPECT_EQ(pane.LocationURL(), QUrl::fromLocalFile(path).toString());
}

TEST(BrowserPane, ShowsTheNewContentWhenNavigatedAgainToTheSameFile) {
  TempDir dir;
  const QString path = dir.write("word", "<p>first</p>");
  BrowserPane pane;
  pane.Navigate(path);
  EXPECT_EQ(pane.PageText().trimmed(), "first");
  dir.write("word", "<p>second</p>");
  pane.Navigate(path);
  EXPECT_EQ(pane.PageText().trimmed(), "second");
}

TEST(BrowserPane, BlankMissingAndBackslashPaths) {
  TempDir dir;
  BrowserPane pane;
  pane.Navigate(dir.write("HTML/Index.htm", "<p>home</p>").replace(u'/', u'\\'));
  EXPECT_EQ(pane.PageText().trimmed(), "home");

  pane.Navigate("about:blank");
  EXPECT_EQ(pane.LocationURL(), "about:blank");
  EXPECT_TRUE(pane.PageText().trimmed().isEmpty());

  // A page that cannot be shown says so in the pane; the call itself does not fail.
  pane.Navigate(dir.file("missing"));
  EXPECT_TRUE(pane.PageText().contains(dir.file("missing")));
}

// A pane on a page behind the tab strip sits outside its window; its page must still be there,
// laid out, once the page is moved into view, and a second navigation while outside wins.
TEST(BrowserPane, APaneOutsideItsWindowShowsItsLatestPageWhenMovedIntoView) {
  TempDir dir;
  QWidget window;
  window.resize(300, 200);
  BrowserPane pane(&window);
  auto* browser = static_cast<QTextBrowser*>(pane.widget());
  browser->setGeometry(-10000, 10, 200, 100);
  pane.Navigate(dir.write("first.htm", "<p>first</p>"));
  pane.Navigate(dir.write("second.htm", "<p>second</p>"));
  window.show();
  EXPECT_EQ(pane.LocationURL(), QUrl::fromLocalFile(dir.file("second.htm")).toString());
  browser->move(10, 10);
  EXPECT_EQ(browser->toPlainText().trimmed(), "second");

  // Moved out again, a new page is still read at once and shown when asked for.
  browser->move(-10000, 10);
  pane.Navigate(dir.write("second.htm", "<p>third</p>"));
  EXPECT_EQ(pane.PageText().trimmed(), "third");
}

TEST(BrowserPane, KeepsEveryWheelTurnOverItAndZoomsWithCtrlForTheRestOfTheSession) {
  TempDir dir;
  // As the dictionary's pages are: sizes in points in the page, the window's font in pixels.
  QByteArray page = "<html><head><style>.big { font-size: 15pt; }</style></head><body>";
  for (int i = 0; i < 80; ++i) page += "<p>line <span class=big>word</span></p>";
  const QString path = dir.write("long.htm", page + "</body></html>");
  suite::test::WheelSink window;
  QFont pixels = window.font();
  pixels.setPixelSize(12);
  window.setFont(pixels);
  BrowserPane pane(&window);
  pane.moveTwips(0, 0, 3000, 1500);
  window.show();
  pane.Navigate(path);
  auto* browser = static_cast<QTextBrowser*>(pane.widget());
  QWidget* viewport = browser->viewport();
  const QPoint middle = viewport->rect().center();
  for (int i = 0; i < 60; ++i) suite::test::turnWheel(viewport, middle, -1);
  QScrollBar* bar = browser->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(window.turns, 0);

  // The page grows longer as its text grows.
  const auto pageHeight = [&] { return browser->document()->documentLayout()->documentSize().height(); };
  const double size = pageHeight();
  suite::test::turnWheel(viewport, middle, 1, Qt::ControlModifier);
  const double wheeled = pageHeight();
  EXPECT_GT(wheeled, size * 1.05);
  QTest::keyClick(browser, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(browser, Qt::Key_Equal, Qt::ControlModifier);
  const double zoomed = pageHeight();
  EXPECT_GT(zoomed, wheeled * 1.1);
  pane.Navigate(path);  // another page keeps the zoom
  EXPECT_EQ(pageHeight(), zoomed);
  QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(pageHeight(), zoomed);
  for (int i = 0; i < 20; ++i) QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(pageHeight(), size * 0.7);
  EXPECT_GT(pageHeight(), 0);
  EXPECT_EQ(window.turns, 0);
}

}  // namespace
