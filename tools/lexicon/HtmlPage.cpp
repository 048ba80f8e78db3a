// SPDX-License-Identifier: MIT
#include "HtmlPage.h"

#include "CodePageText.h"
#include "platform/CodePage.h"

#include <QRegularExpression>

namespace lxdtool {

bool htmlPageInCodePage(const QString& source, QByteArray& page, QString& error) {
  // The test is a prefix, so any charset value that starts with "gbk" in any case passes, with or
  // without an opening quote.
  static const QRegularExpression charsetMeta(QStringLiteral("<meta[^>]*charset=\"?gbk"),
                                              QRegularExpression::CaseInsensitiveOption);
  if (!charsetMeta.match(source).hasMatch()) {
    error = QStringLiteral("the page declares no GBK charset");
    return false;
  }
  for (qsizetype i = 0; i < source.size(); ++i) {
    // A high surrogate is checked together with the unit after it, so a character outside the BMP
    // is tested whole.
    const qsizetype units = source[i].isHighSurrogate() ? 2 : 1;
    if (!encodesInCodePage(QStringView(source).sliced(i, units))) {
      // The line number is the count of newlines before the character, plus one.
      const int line = int(QStringView(source).first(i).count(u'\n')) + 1;
      error = QStringLiteral("line %1: \"%2\" has no code-page form").arg(line).arg(source.mid(i, units));
      return false;
    }
    // Steps over the second unit of a pair, since the loop adds one more.
    i += units - 1;
  }
  page = platform::toAnsi(source);
  return true;
}

}  // namespace lxdtool
