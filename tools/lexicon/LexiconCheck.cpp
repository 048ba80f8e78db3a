// SPDX-License-Identifier: MIT
#include "LexiconCheck.h"

#include "common/mdlCommon.h"
#include "dictionary/LexiconFormat.h"
#include "dictionary/LexiconLayout.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QtEndian>

namespace lxdtool {
namespace {

// Notes the failure in `result`, so a caller can return `result` as it stands.
bool readAll(const QString& path, QByteArray& bytes, CheckResult& result) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.problems << QStringLiteral("cannot open %1").arg(path);
    return false;
  }
  bytes = file.readAll();
  return true;
}

// Reads four bytes in little-endian order at `offset`, so the record must hold `offset` + 4 bytes.
qint32 int32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

}  // namespace

// Quotes are taken off only when both ends carry the same kind: "'abc'" gives abc, while "\"abc'"
// and a lone quote stay as they are.
QString unquotedIniValue(const QString& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
    return value.sliced(1, value.size() - 2);
  return value;
}

QString recordField(const QByteArray& record, int offset, int size) {
  const QString decoded = platform::fromAnsi(QByteArrayView(record).sliced(offset, size));
  // The field's length is the int32 stored right after its bytes, and it counts decoded
  // characters, not bytes.
  return decoded.left(int32At(record, offset + size));
}

CheckResult checkCharacterLines(const QString& path) {
  CheckResult result;
  QByteArray bytes;
  if (!readAll(path, bytes, result)) return result;
  // Lines, the character and its fields as the dictionary's look-up and suggestion index read them.
  Tavrel::lexicon::forEachLine(bytes, [&](QByteArrayView line, qsizetype) {
    if (line.isEmpty()) return false;
    const auto entry = Tavrel::lexicon::characterEntry(line);
    // A line counts as an entry only when both of the dictionary's parsers accept it and decoding
    // gives no U+FFFD replacement character.
    const bool wellFormed = Tavrel::lexicon::lineCharacter(line) && entry &&
                            !platform::fromAnsi(line).contains(QChar(0xFFFD));
    if (wellFormed) ++result.entries;
    else result.problems << QStringLiteral("line: ") + platform::fromAnsi(line);
    return false;
  });
  return result;
}

CheckResult checkRecordFile(const QString& path, int recordSize, const QList<int>& fieldOffsets,
                            const QList<int>& fieldSizes, const QList<bool>& optionalFields) {
  CheckResult result;
  QByteArray bytes;
  if (!readAll(path, bytes, result)) return result;
  // A trailing partial record is reported once here and never scanned, because the loop covers
  // only whole records.
  if (bytes.size() % recordSize != 0)
    result.problems << QStringLiteral("%1 bytes is not a whole number of records").arg(bytes.size());
  for (qsizetype at = 0; at + recordSize <= bytes.size(); at += recordSize) {
    const QByteArray record = bytes.mid(at, recordSize);
    bool usable = true;
    for (int f = 0; f < fieldOffsets.size(); ++f) {
      // Same layout as recordField: the int32 length follows the field's bytes.
      const int length = int32At(record, fieldOffsets[f] + fieldSizes[f]);
      const QString decoded = platform::fromAnsi(QByteArrayView(record).sliced(fieldOffsets[f], fieldSizes[f]));
      // The decoded size is in characters, and a double-byte character decodes to one, so a
      // 32-byte field of 16 Chinese characters allows lengths 1 to 16. A length of 0 passes only
      // for an optional field.
      const bool lengthOk = length <= decoded.size() && (length > 0 || (length == 0 && optionalFields[f]));
      // Only the part within the length is checked for U+FFFD, so the bytes after it are ignored.
      if (!lengthOk || decoded.left(length).contains(QChar(0xFFFD))) usable = false;
    }
    if (usable) ++result.entries;
    else result.problems << QStringLiteral("record %1").arg(at / recordSize + 1);
  }
  return result;
}

CheckResult checkDictionary(const QString& path, int sampleEvery) {
  CheckResult result;
  QByteArray bytes;
  if (!readAll(path, bytes, result)) return result;
  // Empty lines are dropped, so the indices below count only the non-empty lines.
  const QStringList lines = platform::fromAnsi(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  const QString section = QStringLiteral("[%1]").arg(QLatin1String(Tavrel::lexicon::kDictionarySection));
  // An empty file gives an empty first line, which is reported here.
  if (lines.value(0) != section) result.problems << QStringLiteral("the file does not open with ") + section;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype eq = lines[i].indexOf(u'=');
    // An index of -1 means no "=", and 0 means an empty key: either is a malformed line.
    if (eq <= 0) {
      result.problems << QStringLiteral("line: ") + lines[i];
      continue;
    }
    ++result.entries;
    if (i != 1 && i != lines.size() - 1 && i % sampleEvery != 0) continue;
    const QString key = lines[i].first(eq);
    const QString expected = unquotedIniValue(lines[i].sliced(eq + 1));
    // The read uses an empty default, so a key the reader cannot find reads as "" and is reported.
    const QString read = mdlCommon::ReadIniValue(QLatin1String(Tavrel::lexicon::kDictionarySection), key, {}, path);
    if (read != expected) result.problems << QStringLiteral("key %1 reads \"%2\"").arg(key, read);
  }
  return result;
}

}  // namespace lxdtool
