// SPDX-License-Identifier: MIT
// The shipped pages: they convert to the code page, declare it so that Qt's HTML reader decodes
// them right, and the templates hold their placeholders.
#include "HtmlPage.h"
#include "SourceFiles.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace lxdtool;

namespace {

QString pageSource(const QString& name) {
  QString text, error;
  EXPECT_TRUE(readUtf8File(QStringLiteral(SUITE_HTML_SOURCE_DIR "/") + name, text, error)) << error.toStdString();
  return text;
}

}  // namespace

TEST(HtmlPage, ShippedPagesDecodeBackThroughTheirCharsetMeta) {
  for (const char* name : {"Index.htm", "About.htm", "English.htm", "CE.htm"}) {
    const QString source = pageSource(name);
    QByteArray page;
    QString error;
    ASSERT_TRUE(htmlPageInCodePage(source, page, error)) << name << ": " << error.toStdString();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(page);
    ASSERT_TRUE(decoder.isValid()) << name;
    EXPECT_EQ(QString(decoder.decode(page)), source) << name;
  }
}

TEST(HtmlPage, TemplatesHoldTheirPlaceholders) {
  const QString english = pageSource("English.htm");
  for (const char* p : {"%1", "%2", "%3", "%4"}) EXPECT_TRUE(english.contains(p)) << p;
  const QString ce = pageSource("CE.htm");
  EXPECT_TRUE(ce.contains("%1") && ce.contains("%2"));
  EXPECT_FALSE(ce.contains("%3"));
  // A "%" elsewhere would be taken for a placeholder by the filling.
  EXPECT_EQ(english.count('%'), english.count(QRegularExpression("%[1-4]")));
  EXPECT_EQ(ce.count('%'), ce.count(QRegularExpression("%[12]")));
}

TEST(HtmlPage, RejectsPagesThatCannotBeShippedAsTheyAre) {
  QByteArray page;
  QString error;
  EXPECT_FALSE(htmlPageInCodePage("<html><body>爱</body></html>", page, error));
  EXPECT_FALSE(htmlPageInCodePage("<meta charset=\"gbk\">\n(C) ©", page, error));
  EXPECT_TRUE(error.startsWith("line 2")) << error.toStdString();
  EXPECT_TRUE(htmlPageInCodePage("<meta charset=\"gbk\">爱", page, error));
  EXPECT_EQ(page, QByteArray("<meta charset=\"gbk\">\xB0\xAE"));
}
