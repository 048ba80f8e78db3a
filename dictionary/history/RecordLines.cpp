// SPDX-License-Identifier: MIT
#include "dictionary/history/RecordLines.h"

#include <QStringDecoder>

namespace Tavrel::history {
namespace {

// Only backslash, tab, line feed and carriage return are escaped. A field holding a tab between a
// and b is written as a, backslash, t, b, so it can never split a line or a record.
QString escaped(const QString& field) {
  QString out;
  out.reserve(field.size());
  for (QChar c : field) {
    switch (c.unicode()) {
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

// The fields of one line; nothing when an escape is unknown or cut off.
std::optional<QStringList> fieldsOf(QStringView line) {
  // Starts with one empty field, so an empty line gives one empty field and each tab opens the
  // next.
  QStringList fields{QString()};
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'\t') {
      fields.append(QString());
      continue;
    }
    if (c != u'\\') {
      fields.last() += c;
      continue;
    }
    // A backslash at the very end of a line has nothing to escape, so the line is refused.
    if (++i == line.size()) return std::nullopt;
    switch (line[i].unicode()) {
      case u'\\': fields.last() += u'\\'; break;
      case u't': fields.last() += u'\t'; break;
      case u'n': fields.last() += u'\n'; break;
      case u'r': fields.last() += u'\r'; break;
      default: return std::nullopt;
    }
  }
  return fields;
}

}  // namespace

QByteArray writeRecords(const QString& signature, const QList<QStringList>& records) {
  QString text = signature + u'\n';
  for (const QStringList& record : records) {
    for (qsizetype i = 0; i < record.size(); ++i) {
      if (i > 0) text += u'\t';
      text += escaped(record[i]);
    }
    text += u'\n';
  }
  return text.toUtf8();
}

std::optional<QList<QStringList>> readRecords(const QByteArray& bytes, const QString& signature, int fieldCount) {
  // Decoding the whole file at once lets hasError report any byte sequence that is not UTF-8.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  const QList<QStringView> lines = QStringView(text).split(u'\n');
  // The first line must equal the signature exactly, its version included.
  if (lines.isEmpty() || lines.first() != signature) return std::nullopt;
  QList<QStringList> records;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;  // the end of the last line
    auto fields = fieldsOf(lines[i]);
    // One field too many or too few in any record rejects the whole file.
    if (!fields || fields->size() != fieldCount) return std::nullopt;
    records.append(std::move(*fields));
  }
  return records;
}

}  // namespace Tavrel::history
