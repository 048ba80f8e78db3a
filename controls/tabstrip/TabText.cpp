// SPDX-License-Identifier: MIT
#include "TabText.h"

namespace tabstrip {

CaptionAccessKey accessKeyOf(const QString& caption) {
  QString marked = caption;
  // Escaped ampersands become a placeholder so they never count as markers: "A&&B" has no key,
  // "&File" gives 'F', and "Save&" gives MarkerAtEnd.
  marked.replace(QStringLiteral("&&"), QString(QChar(1)));
  const qsizetype at = marked.lastIndexOf(QLatin1Char('&'));
  if (at < 0) return {};
  if (at + 1 >= marked.size()) return {CaptionAccessKey::MarkerAtEnd, QChar()};
  return {CaptionAccessKey::Key, marked.at(at + 1).toUpper()};
}

QString measuredCaption(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  // Worked: "&Open" measures as "&Ope", and "A&&B" becomes "A&" and then "A&".
  if (text.contains(QLatin1Char('&'))) text.chop(1);
  return text;
}

}  // namespace tabstrip
