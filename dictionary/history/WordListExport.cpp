// SPDX-License-Identifier: MIT
#include "dictionary/history/WordListExport.h"

#include <algorithm>

namespace Tavrel::history {
namespace {

// A field for Anki's HTML fields: escaped, on one line.
QString ankiField(const QString& text) {
  // Escaping comes first so that the <br> tags added below are not escaped too.
  QString html = text.toHtmlEscaped();
  // CR LF is replaced before lone LF and CR so that one Windows line break becomes one <br>, not
  // two.
  html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
  html.replace(u'\n', QStringLiteral("<br>"));
  html.replace(u'\r', QStringLiteral("<br>"));
  // A tab inside a field would end the field in this tab-separated file.
  html.replace(u'\t', u' ');
  return html;
}

QString csvField(const QString& text) {
  static const QString needsQuotes = QStringLiteral(",\"\r\n");
  // A field with no comma, quote, CR or LF goes out unchanged. Otherwise quotes are doubled and
  // the field is wrapped: he said "hi" becomes "he said ""hi""".
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return needsQuotes.contains(c); })) return text;
  QString quoted = text;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace

QByteArray ankiNotes(const QList<FoundWord>& entries, const TagOf& tagOf) {
  QString text = QStringLiteral("#separator:tab\n#html:true\n#tags column:3\n");
  for (const FoundWord& e : entries) {
    QString back = ankiField(e.reading);
    // The <br> goes only between two non-empty parts, so a note with no reading does not begin
    // with an empty line.
    if (!e.reading.isEmpty() && !e.meaning.isEmpty()) back += QStringLiteral("<br>");
    back += ankiField(e.meaning);
    // An empty TagOf function gives no tag for any note.
    const std::optional<QString> tag = tagOf ? tagOf(e.word) : std::nullopt;
    // Anki separates tags with spaces, so spaces in a tag become underscores to keep it as one tag
    // in the tags column.
    text += ankiField(e.word) + u'\t' + back + u'\t' + (tag ? ankiField(*tag).replace(u' ', u'_') : QString()) + u'\n';
  }
  return text.toUtf8();
}

QByteArray csvTable(const QList<FoundWord>& entries) {
  QString text = QStringLiteral("word,reading,meaning\r\n");
  for (const FoundWord& e : entries)
    text += csvField(e.word) + u',' + csvField(e.reading) + u',' + csvField(e.meaning) + QStringLiteral("\r\n");
  // The three bytes in front are the UTF-8 byte-order mark.
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace Tavrel::history
