// SPDX-License-Identifier: MIT
// The exported word list: Anki's notes file and RFC 4180 CSV, with awkward texts; and how a found
// word is taken from a lexicon's texts.
#include "dictionary/history/FoundWord.h"
#include "dictionary/history/HomePageLists.h"
#include "dictionary/history/WordListExport.h"

#include <gtest/gtest.h>

namespace Tavrel::history {
namespace {

// The rows cover the awkward cases: a tab in a word, quotes in a reading, and a line break in a
// meaning. They also cover HTML characters with a comma and CRLF, an empty reading, a leading
// quote and an empty meaning.
const QList<FoundWord> kWords = {
    {QStringLiteral("学习"), QStringLiteral("xué xí"), QStringLiteral("to learn")},
    {QStringLiteral("a\tb"), QStringLiteral("r\"q\""), QStringLiteral("one\ntwo")},
    {QStringLiteral("<b>&"), QString(), QStringLiteral("x, y\r\nz")},
    {QStringLiteral("\"start"), QStringLiteral("p"), QString()},
};

TEST(WordListExportTest, AnkiNotesKeepEveryFieldOnItsLine) {
  // Only 学习 gets a tag, so every other line ends with an empty third column.
  const auto tagOf = [](const QString& w) -> std::optional<QString> {
    return w == u"学习" ? std::optional(QStringLiteral("HSK1")) : std::nullopt;
  };
  const QByteArray bytes = ankiNotes(kWords, tagOf);
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
  // A tab becomes a space so it cannot split a field. Line breaks become <br>, and quotes and <,
  // >, & become entities. An empty reading or meaning drops the <br> between them ("x, y<br>z",
  // "p").
  EXPECT_EQ(QString::fromUtf8(bytes),
            QStringLiteral("#separator:tab\n#html:true\n#tags column:3\n"
                           "学习\txué xí<br>to learn\tHSK1\n"
                           "a b\tr&quot;q&quot;<br>one<br>two\t\n"
                           "&lt;b&gt;&amp;\tx, y<br>z\t\n"
                           "&quot;start\tp\t\n"));
}

TEST(WordListExportTest, CsvQuotesAsRfc4180Asks) {
  const QByteArray bytes = csvTable(kWords);
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  // Fields holding a quote, comma, CR or LF are quoted with inner quotes doubled ("start becomes
  // """start"). A tab or HTML alone is written as it is.
  EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
            QStringLiteral("word,reading,meaning\r\n"
                           "学习,xué xí,to learn\r\n"
                           "a\tb,\"r\"\"q\"\"\",\"one\ntwo\"\r\n"
                           "<b>&,,\"x, y\r\nz\"\r\n"
                           "\"\"\"start\",p,\r\n"));
}

TEST(FoundWordTest, ReadingAndFirstMeaningFromLexiconTexts) {
  // The reading is the first bracket with its entity decoded (&#237; to í). The meaning is the
  // first sense of the first line, before ';'.
  EXPECT_EQ(wordOfRendering(QStringLiteral("行"), QStringLiteral("[x&#237;ng] to walk; to go\r\n[háng] row")),
            (FoundWord{QStringLiteral("行"), QStringLiteral("xíng"), QStringLiteral("to walk")}));
  // With no bracket the reading stays empty and the whole text is the meaning.
  EXPECT_EQ(wordOfRendering(QStringLiteral("x"), QStringLiteral("no reading")),
            (FoundWord{QStringLiteral("x"), QString(), QStringLiteral("no reading")}));
  // Leading line breaks and spaces are skipped, and the full-width semicolon ends the first sense
  // too.
  EXPECT_EQ(firstMeaning(QStringLiteral("\r\n  第一个字母 A； 一个; 第一的\r\nart.")), QStringLiteral("第一个字母 A"));
  // Known entities are decoded and tags dropped, while an unknown entity and &#0; are kept as
  // text.
  EXPECT_EQ(plainText(QStringLiteral("&#x259;&amp;<i>x</i> &bogus; &#0;")), QStringLiteral("ə&x &bogus; &#0;"));
}

TEST(HomePageListsTest, LinksCarryAwkwardWordsBack) {
  for (const QString& text : {QStringLiteral("a&b=c+d %20 学"), QStringLiteral("?#/")}) {
    // Each link is encoded and parsed again, so &, =, +, %20, ?, # and / in a word must come back
    // unchanged.
    const auto lookUp = parseHomeLink(QUrl(QString::fromUtf8(lookUpLink({3, text}).toEncoded())));
    ASSERT_TRUE(lookUp);
    EXPECT_EQ(lookUp->kind, HomeLink::Kind::LookUp);
    EXPECT_EQ(lookUp->lookup, (Lookup{3, text}));
    const auto remove = parseHomeLink(removeLink(text));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->word, text);
  }
  // A page number the links do not accept is refused, and so is an http URL of the same shape.
  EXPECT_FALSE(parseHomeLink(QUrl(QStringLiteral("tavrel:lookup?page=9&text=x"))));
  EXPECT_FALSE(parseHomeLink(QUrl(QStringLiteral("http://example.org/remove?word=x"))));
}

TEST(HomePageListsTest, ListsGoBeforeTheEndOfThePageWhichStaysAsItWas) {
  const QString page = QStringLiteral("<html><body><h1>首页</h1></BODY></html>");
  // With both lists empty the page comes back exactly as given.
  EXPECT_EQ(homePageWithLists(page, {}, {}), page);
  const QString shown = homePageWithLists(page, {{0, QStringLiteral("<好>")}}, {kWords[0]});
  EXPECT_TRUE(shown.startsWith(QStringLiteral("<html><body><h1>首页</h1><h2>最近查过</h2>")));
  // The lists go before the closing body tag, found here in capitals, and the tail of the page is
  // kept as it was.
  EXPECT_TRUE(shown.endsWith(QStringLiteral("</BODY></html>")));
  // Recent look-up texts are escaped, so <好> appears as &lt;好&gt; in its link text.
  EXPECT_TRUE(shown.contains(QStringLiteral("&lt;好&gt;</a>")));
  EXPECT_TRUE(shown.contains(QStringLiteral("<b>学习</b> [xué xí] to learn")));
}

TEST(HomePageListsTest, ALongWordListShowsTheNewestWordsUntilAllAreAskedFor) {
  QList<FoundWord> words;
  for (int i = 0; i < kWordsShownFirst + 5; ++i) words.append({QStringLiteral("w%1").arg(i), {}, {}});
  const QString firstView = homePageWithLists(QString(), {}, words);
  // The names assume kWordsShownFirst is 100. Of 105 words, w5..w104 show newest first and w0..w4
  // stay behind the all-words link.
  EXPECT_TRUE(firstView.indexOf(QStringLiteral("<b>w104</b>")) < firstView.indexOf(QStringLiteral("<b>w5</b>")));
  EXPECT_FALSE(firstView.contains(QStringLiteral("<b>w4</b>")));
  EXPECT_TRUE(firstView.contains(QStringLiteral("tavrel:all-words")));
  // Passing true shows every word and drops the link.
  const QString all = homePageWithLists(QString(), {}, words, true);
  EXPECT_TRUE(all.contains(QStringLiteral("<b>w0</b>")));
  EXPECT_FALSE(all.contains(QStringLiteral("tavrel:all-words")));
  EXPECT_EQ(parseHomeLink(QUrl(QStringLiteral("tavrel:all-words")))->kind, HomeLink::Kind::AllWords);
}

}  // namespace
}  // namespace Tavrel::history
