// SPDX-License-Identifier: MIT
#include "dictionary/history/FoundWord.h"

#include <QRegularExpression>

namespace Tavrel::history {
namespace {

// The character a reference such as "&#601;", "&#x259;" or "&amp;" stands for; nothing when it is
// none of those.
std::optional<QString> referencedText(QStringView name) {
  // After '#', an x or X selects base 16: "x259" parses as 0x259, "601" as decimal 601.
  if (name.startsWith(u'#')) {
    bool ok = false;
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Zero, text that does not parse and values above 0x10FFFF give nothing; any other value
    // becomes one code point.
    if (!ok || code == 0 || code > 0x10FFFF) return std::nullopt;
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
  }
  // Only these six names are known; any other name gives nothing, and the reference stays in the
  // text as written.
  static const QList<std::pair<QStringView, QStringView>> named = {
      {u"amp", u"&"}, {u"lt", u"<"}, {u"gt", u">"}, {u"quot", u"\""}, {u"apos", u"'"}, {u"nbsp", u" "}};
  for (const auto& [key, value] : named)
    if (name == key) return value.toString();
  return std::nullopt;
}

}  // namespace

QString plainText(const QString& text) {
  // Tags are removed before references are decoded, so an encoded "&lt;b&gt;" comes out as the
  // text "<b>" instead of being stripped.
  static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
  QString untagged = text;
  untagged.replace(tag, QString());
  QString out;
  out.reserve(untagged.size());
  for (qsizetype i = 0; i < untagged.size(); ++i) {
    const qsizetype end = untagged[i] == u'&' ? untagged.indexOf(u';', i) : -1;
    // A name may have at most 9 characters between '&' and ';'. A farther ';' or an unknown name
    // keeps the '&' as text, and scanning goes on from the next character.
    if (end > i && end - i <= 10) {
      if (const auto c = referencedText(QStringView(untagged).mid(i + 1, end - i - 1))) {
        out += *c;
        // Moves to the ';'; the loop's ++i then steps past it.
        i = end;
        continue;
      }
    }
    out += untagged[i];
  }
  return out;
}

QString firstMeaning(const QString& explanation) {
  for (QStringView line : QStringView(explanation).split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty()) continue;
    qsizetype cut = line.size();
    // Both the ASCII and the full-width semicolon end a meaning, and whichever comes first cuts
    // the line.
    for (QChar separator : {QChar(u';'), QChar(u'；')})
      if (const qsizetype at = line.indexOf(separator); at >= 0 && at < cut) cut = at;
    // Only the first non-blank line counts; a text with none gives an empty string.
    return line.left(cut).trimmed().toString();
  }
  return {};
}

FoundWord wordOfRendering(const QString& word, const QString& rendering) {
  const QString text = plainText(rendering).trimmed();
  // A leading bracket pair goes into the second field, and the meaning is taken from what follows.
  // E.g. "[ab] one; two" gives "ab" and "one". Without a ']', the whole text, '[' included, is
  // used for the meaning.
  if (text.startsWith(u'[')) {
    if (const qsizetype close = text.indexOf(u']'); close > 0)
      return {word, text.mid(1, close - 1).trimmed(), firstMeaning(text.mid(close + 1))};
  }
  return {word, QString(), firstMeaning(text)};
}

}  // namespace Tavrel::history
