// SPDX-License-Identifier: MIT
#include "common/mdlCommon.h"

#include "platform/CodePage.h"
#include "platform/Events.h"
#include "platform/FileSystem.h"
#include "platform/ProfileString.h"
#include "platform/TempPath.h"

namespace mdlCommon {
namespace {

// The platform's text buffers hold 255 bytes: 254 and a terminating zero.
constexpr unsigned kBufferSize = 255;

// qstrnlen stops at kBufferSize, so a buffer with no zero byte still yields at most 255 bytes.
QString bufferText(const char* buffer) {
  // The text ends at the first zero byte.
  return platform::fromAnsi(QByteArrayView(buffer, qstrnlen(buffer, kBufferSize)));
}

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

}  // namespace

// Only U+0020 counts. An all-space text gives an empty slice, because start meets end.
QString TrimSpaces(const QString& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text[start] == u' ') ++start;
  while (end > start && text[end - 1] == u' ') --end;
  return text.sliced(start, end - start);
}

QString CombinePath(const QString& folder, const QString& name) {
  // The platform's folders end with "/", so that counts as a separator as well as "\".
  if (!folder.isEmpty() && isSeparator(folder.back())) return folder + name;
  // An empty folder gives "\name", since there is no last character to test.
  return folder + u'\\' + name;
}

bool FileExists(const QString& path) { return platform::entryExists(path); }

QString ReadIniValue(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& iniFile) {
  // Zero-filled so that bufferText finds a terminator even when the call writes nothing.
  char buffer[kBufferSize] = {};
  platform::GetPrivateProfileStringA(platform::toAnsi(section), platform::toAnsi(key),
                                     platform::toAnsi(defaultValue), buffer, kBufferSize,
                                     platform::pathBytes(iniFile));
  return TrimSpaces(bufferText(buffer));
}

QString FillPlaceholders(const QString& text, const QStringList& pairs) {
  QString result = text;
  // The i + 1 bound drops an unpaired last entry: with three entries only pairs[0] to pairs[1] is
  // applied.
  for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
    if (!pairs[i].isEmpty()) result.replace(pairs[i], pairs[i + 1], Qt::CaseSensitive);
  }
  return result;
}

QString ReadTextFile(const QString& path) {
  QString result;
  const std::optional<QByteArray> contents = platform::readWholeFile(path);
  if (!contents) return result;
  const QByteArray& bytes = *contents;

  const char* p = bytes.constData();
  const char* end = p + bytes.size();
  while (p < end) {
    // A line ends at CR or CR LF; a lone LF stays inside the line.
    const char* eol = static_cast<const char*>(memchr(p, '\r', end - p));
    if (!eol) eol = end;
    result += platform::fromAnsi(QByteArrayView(p, eol - p));
    // Every line, the last one included, gets CR LF: "a\r\nb" becomes "a\r\nb\r\n".
    result += u"\r\n";
    p = eol;
    // Steps past the CR, then past an LF only when it follows directly; at the end of the data p
    // stays at end.
    if (p < end && ++p < end && *p == '\n') ++p;
    platform::DoEvents();
  }
  return result;
}

QString GetTempFolder() {
  char buffer[kBufferSize] = {};
  const unsigned length = platform::GetTempPathA(kBufferSize, buffer);
  // The returned length is taken as the byte count, so a failing call that returns 0 gives an
  // empty path.
  return platform::pathFromBytes(QByteArrayView(buffer, length));
}

FieldList FieldsOf(const QString& text, QChar separator) {
  QString rest = TrimSpaces(text);
  // The comment test comes after trimming, so "  ;x" is a comment too.
  if (rest.startsWith(u';')) return {};  // a comment line

  qsizetype start = 0;
  qsizetype end = rest.size();
  while (start < end && rest[start] == separator) ++start;
  while (end > start && rest[end - 1] == separator) --end;
  // With ',' the text ",a,,b," gives "a", "", "b". A text that is empty or all separators splits
  // into one empty field.
  return rest.sliced(start, end - start).split(separator);
}

void SplitFields(const QString& text, FieldList& list, QChar separator) {
  for (const QString& field : FieldsOf(text, separator)) {
    list.append(field);
    platform::DoEvents();
  }
}

void ClearList(FieldList& list) {
  // Removes one item at a time from the end, letting the event loop run between removals.
  while (!list.isEmpty()) {
    list.removeLast();
    platform::DoEvents();
  }
}

}  // namespace mdlCommon
