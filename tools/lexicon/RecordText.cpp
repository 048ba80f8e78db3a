// SPDX-License-Identifier: MIT
#include "RecordText.h"

#include "CodePageText.h"
#include "platform/CodePage.h"

#include <QtEndian>

namespace lxdtool {

QByteArray emptyRecord(int size) { return QByteArray(size, '\0'); }

// There is no bounds check: offset + 4 must lie within the record.
void putInt32(QByteArray& record, int offset, qint32 value) {
  qToLittleEndian<qint32>(value, record.data() + offset);
}

// fitToBytes cuts the text so that its code-page bytes fit field.size. Bytes of the field past the
// copied text keep what the record held, which is zeros for emptyRecord. The stored length counts
// QString characters, not bytes.
int putText(QByteArray& record, const Tavrel::lexicon::TextField& field, QStringView text,
            QStringView breakAt) {
  const QString fitted = fitToBytes(text, field.size, breakAt);
  const QByteArray bytes = platform::toAnsi(fitted);
  std::copy(bytes.begin(), bytes.end(), record.begin() + field.offset);
  putInt32(record, field.lengthOffset(), qint32(fitted.size()));
  return int(fitted.size());
}

// Passes the first byte, the byte count and the second byte (0 for a single-byte character) to
// CharCodeOf. A character that gives no bytes gets 0.
qint32 charCodeOf(QChar character) {
  const QByteArray bytes = platform::toAnsi(QStringView(&character, 1));
  if (bytes.isEmpty()) return 0;
  return Tavrel::lexicon::CharCodeOf(static_cast<unsigned char>(bytes[0]), int(bytes.size()),
                                     bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0);
}

bool isUsableIniKey(QStringView key) {
  if (key.isEmpty() || key.front() == u'[' || key.front() == u';') return false;
  if (key.front().isSpace() || key.back().isSpace()) return false;
  for (QChar c : key)
    if (c == u'=' || c == u'\r' || c == u'\n') return false;
  return true;
}

// CR LF is replaced first so that it becomes one "|" rather than two. The text is trimmed again
// after fitting because the cut may leave a trailing blank. For example, "\"x\"" becomes
// "\"\"x\"\"".
QString iniValue(QStringView text) {
  QString value = text.toString();
  value.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
  value.replace(u'\r', u'|').replace(u'\n', u'|').replace(u'\t', u' ');
  value = fitToBytes(value.trimmed(), kIniValueBytes, u"|;").trimmed();
  const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                      value.back() == value.front();
  return quoted ? value.front() + value + value.back() : value;
}

// Only these three characters are replaced; quotes pass through unchanged.
QString escapeHtml(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == u'&') out += QStringLiteral("&amp;");
    else if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else out += c;
  }
  return out;
}

}  // namespace lxdtool
