// SPDX-License-Identifier: MIT
#include "dictionary/history/HomePageLists.h"

#include <QUrlQuery>

#include <algorithm>

namespace Tavrel::history {
namespace {

// The pages' names as their tabs show them, in the order of Lookup::page.
constexpr const char16_t* kPageNames[kLookupPages] = {u"汉语字典", u"汉语词典", u"英汉字典", u"汉英字典"};

QString text(const char16_t* s) { return QString::fromUtf16(s); }

// The address is HTML-escaped because it sits inside a quoted attribute, where a '&' or '"' would
// otherwise break the href. The caption goes in as given, so callers escape any text that came
// from the learner.
QString link(const QUrl& url, const QString& caption) {
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), caption);
}

// Builds a link of the program's own scheme with `path` and the items as its query, joined by '&'
// in the given order. With no items the URL gets no query at all. Keys go in as UTF-8 without
// encoding, which holds for the fixed keys used here.
QUrl ownLink(const QString& path, const QList<std::pair<QString, QString>>& items = {}) {
  QUrl url;
  url.setScheme(kLinkScheme.toString());
  url.setPath(path);
  // Every value percent-encoded, so that "&", "=" and "+" in a word stay the word's.
  QByteArray query;
  for (const auto& [key, value] : items)
    query += (query.isEmpty() ? "" : "&") + key.toUtf8() + '=' + QUrl::toPercentEncoding(value);
  if (!items.isEmpty()) url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
  return url;
}

// Each look-up becomes a link that runs it again, followed by its page's name; two non-breaking
// spaces separate the entries. kPageNames is indexed by l.page, so every page must lie in
// 0..kLookupPages-1, as fromBytes and searched ensure.
QString recentSection(const QList<Lookup>& recent) {
  QString html = QStringLiteral("<h2>%1</h2>\n<p>").arg(text(u"最近查过"));
  for (qsizetype i = 0; i < recent.size(); ++i) {
    const Lookup& l = recent[i];
    if (i > 0) html += QStringLiteral("&nbsp;&nbsp; ");
    html += link(lookUpLink(l), l.text.toHtmlEscaped()) +
            QStringLiteral("<span class=\"tip\">（%1）</span>").arg(text(kPageNames[l.page]));
  }
  return html + QStringLiteral("</p>\n");
}

QString wordSection(const QList<FoundWord>& words, bool allWords) {
  QString html = QStringLiteral("<h2>%1（%2）</h2>\n<p>%3&nbsp;&nbsp; %4</p>\n")
                     .arg(text(u"生词本"))
                     .arg(words.size())
                     .arg(link(ownLink(QStringLiteral("export-anki")), text(u"导出到 Anki…")),
                          link(ownLink(QStringLiteral("export-csv")), text(u"导出为 CSV…")));
  // Example: 250 words with allWords false give shown = 100. The loop below then walks indices 249
  // down to 150, newest first, and a link to all 250 follows.
  const qsizetype shown = allWords ? words.size() : std::min(words.size(), kWordsShownFirst);
  html.reserve(html.size() + shown * 120);
  for (qsizetype i = words.size() - 1; i >= words.size() - shown; --i) {
    const FoundWord& w = words[i];
    html += QStringLiteral("<p><b>") + w.word.toHtmlEscaped() + QStringLiteral("</b>");
    if (!w.reading.isEmpty()) html += QStringLiteral(" [") + w.reading.toHtmlEscaped() + u']';
    if (!w.meaning.isEmpty()) html += u' ' + w.meaning.toHtmlEscaped();
    html += QStringLiteral(" &nbsp;") + link(removeLink(w.word), text(u"从生词本删除")) + QStringLiteral("</p>\n");
  }
  if (shown < words.size())
    html += QStringLiteral("<p>") + link(ownLink(QStringLiteral("all-words")), text(u"显示全部 %1 个词…").arg(words.size())) +
            QStringLiteral("</p>\n");
  return html;
}

}  // namespace

// The page number and the text become query items, so parseHomeLink can read them back into the
// same Lookup.
QUrl lookUpLink(const Lookup& lookup) {
  return ownLink(QStringLiteral("lookup"), {{QStringLiteral("page"), QString::number(lookup.page)},
                                            {QStringLiteral("text"), lookup.text}});
}

QUrl removeLink(const QString& word) { return ownLink(QStringLiteral("remove"), {{QStringLiteral("word"), word}}); }

// The path tells the kinds apart. A link of another scheme, an unknown path, a remove without a
// word, or a look-up whose page is not a number in 0..kLookupPages-1 or whose text is empty gives
// nothing. So a hand-made link never reaches the pages with an out-of-range index.
std::optional<HomeLink> parseHomeLink(const QUrl& url) {
  if (url.scheme() != kLinkScheme) return std::nullopt;
  const QUrlQuery query(url);
  const auto item = [&query](const char* key) {
    return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
  };
  const QString path = url.path();
  if (path == u"export-anki") return HomeLink{HomeLink::Kind::ExportAnki, {}, {}};
  if (path == u"export-csv") return HomeLink{HomeLink::Kind::ExportCsv, {}, {}};
  if (path == u"all-words") return HomeLink{HomeLink::Kind::AllWords, {}, {}};
  if (path == u"remove" && !item("word").isEmpty()) return HomeLink{HomeLink::Kind::Remove, {}, item("word")};
  if (path == u"lookup") {
    bool ok = false;
    const int page = item("page").toInt(&ok);
    if (ok && page >= 0 && page < kLookupPages && !item("text").isEmpty())
      return HomeLink{HomeLink::Kind::LookUp, {page, item("text")}, {}};
  }
  return std::nullopt;
}

QString homePageWithLists(const QString& page, const QList<Lookup>& recent, const QList<FoundWord>& words,
                          bool allWords) {
  // With nothing to list, the page is returned unchanged.
  if (recent.isEmpty() && words.isEmpty()) return page;
  QString lists;
  if (!recent.isEmpty()) lists += recentSection(recent);
  if (!words.isEmpty()) lists += wordSection(words, allWords);
  // The lists go before the last closing body tag, matched in any letter case. A page without one
  // gets them appended at its end.
  const qsizetype end = page.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
  QString shown = page;
  shown.insert(end < 0 ? page.size() : end, lists);
  return shown;
}

}  // namespace Tavrel::history
