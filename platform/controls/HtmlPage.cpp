// SPDX-License-Identifier: MIT
#include "HtmlPage.h"

#include "platform/CodePage.h"

#include <QStringDecoder>

#include <cctype>

namespace platform {
namespace {

// Charset declarations are looked for in the head of the page only.
constexpr qsizetype kDeclarationWindow = 2048;

// The charset named by the first "charset=" in the head of the page, lower case; empty if none.
QByteArray declaredCharset(const QByteArray& bytes) {
  const QByteArray head = bytes.left(kDeclarationWindow).toLower();
  const qsizetype at = head.indexOf("charset=");
  if (at < 0) return {};
  qsizetype p = at + 8;
  while (p < head.size() && (head[p] == '"' || head[p] == '\'' || head[p] == ' ')) ++p;
  qsizetype end = p;
  while (end < head.size() && (std::isalnum(static_cast<unsigned char>(head[end])) || head[end] == '-' || head[end] == '_'))
    ++end;
  return head.mid(p, end - p);
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes) {
  QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

QString decodeText(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
  if (bytes.startsWith("\xFF\xFE")) return decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
  if (bytes.startsWith("\xFE\xFF")) return decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
  const QByteArray charset = declaredCharset(bytes);
  if (charset == "utf-8" || charset == "utf8") return decodeWith(QStringConverter::Utf8, bytes);
  return fromAnsi(bytes);
}

}  // namespace

QString decodeHtmlPage(const QByteArray& bytes) {
  // As every browser does, CR LF and a lone CR become one LF; Qt's document would otherwise
  // break the line twice for CR LF inside preformatted text.
  QString text = decodeText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace platform
