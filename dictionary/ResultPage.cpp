// SPDX-License-Identifier: MIT
#include "dictionary/ResultPage.h"

#include "common/mdlCommon.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

namespace Tavrel {
namespace {

bool needsEscape(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"%\\/:*?\"<>|").contains(c);
}

// Two upper-case hex digits of the code unit, e.g. ':' (0x3A) gives "%3A"; each character
// needsEscape accepts is below 0x80.
QString escapedChar(QChar c) {
  return u'%' + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString resultPageName(const QString& word) {
  // No non-empty word yields a lone "%", because every '%' a name holds begins a two-digit escape.
  if (word.isEmpty()) return QStringLiteral("%");
  // Only the whole names are escaped, so ".." becomes "%2E%2E" while dots inside longer names
  // stay.
  if (word == u"." || word == u"..") return QString(escapedChar(u'.')).repeated(word.size());
  QString name;
  name.reserve(word.size());
  for (QChar c : word) name += needsEscape(c) ? escapedChar(c) : QString(c);
  return name;
}

QString escapeHtml(const QString& text) {
  QString result = text.toHtmlEscaped();
  // toHtmlEscaped leaves the apostrophe alone, so it is replaced here.
  return result.replace(u'\'', QStringLiteral("&#39;"));
}

QString writeResultPage(const QString& word, const QString& page) {
  const QString folder = mdlCommon::GetTempFolder();
  // Without a temporary folder there is no path and nothing is written.
  if (folder.isEmpty()) return {};
  const QString path = mdlCommon::CombinePath(folder, resultPageName(word));
  // A page that cannot be written leaves the browser to show what is at the path.
  platform::writeWholeFile(path, platform::toAnsi(page + QStringLiteral("\r\n")));
  return path;
}

}  // namespace Tavrel
