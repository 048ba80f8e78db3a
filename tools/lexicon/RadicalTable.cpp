// SPDX-License-Identifier: MIT
#include "RadicalTable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace lxdtool {

// Finds the JSON literal with a regex and parses the captured object. No match, or text that does
// not parse as an object, gives an empty hash. Each key other than "*" is a radical, and its value
// is "<strokes>:<characters with structure letters>".
QHash<QString, Radical> readCncharRadicals(QStringView script) {
  // The radical table is the JSON literal whose first key is "*" (the list of radicals).
  static const QRegularExpression literal(QStringLiteral("JSON\\.parse\\('(\\{\"\\*\":[^']*)'\\)"));
  const auto m = literal.match(script);
  QHash<QString, Radical> radicals;
  if (!m.hasMatch()) return radicals;
  const QJsonObject table = QJsonDocument::fromJson(m.captured(1).toUtf8()).object();
  for (auto it = table.begin(); it != table.end(); ++it) {
    if (it.key() == u"*") continue;
    const QString value = it.value().toString();
    const qsizetype colon = value.indexOf(u':');
    // A value with no colon, or with nothing before the colon, gives no stroke count and is
    // skipped.
    if (colon <= 0) continue;
    const Radical radical{it.key(), value.first(colon).toInt()};
    if (radical.strokes <= 0) continue;
    // Characters alternate with one structure letter each; a character may be a surrogate pair.
    const QList<uint> rest = value.sliced(colon + 1).toUcs4();
    for (qsizetype i = 0; i < rest.size(); ++i) {
      // ASCII code points are the structure letters, so only the characters get entries. toUcs4
      // has already joined surrogate pairs, so a supplementary character is a single element here.
      if (rest[i] < 0x80) continue;
      const char32_t cp = rest[i];
      // A character listed under several radicals keeps the radical that comes last in the
      // object's iteration order, because insert overwrites.
      radicals.insert(QString::fromUcs4(&cp, 1), radical);
    }
  }
  return radicals;
}

// In each line, field 0 is the radical number, kept with its apostrophe, and field 2 is the hex
// code point of the unified ideograph. Comment lines, lines with fewer than three fields (blank
// lines too) and unparsable hex are skipped.
QHash<QString, QString> readCjkRadicals(QStringView text) {
  QHash<QString, QString> ideographs;
  for (QStringView line : text.split(u'\n')) {
    if (line.startsWith(u'#')) continue;
    const auto parts = line.split(u';');
    if (parts.size() < 3) continue;
    bool ok = false;
    const char32_t cp = parts[2].trimmed().toUInt(&ok, 16);
    if (ok) ideographs.insert(parts[0].trimmed().toString(), QString::fromUcs4(&cp, 1));
  }
  return ideographs;
}

// Only the first blank-separated value counts, and everything from its dot on is dropped. A value
// without a dot is returned whole, and empty input gives an empty string.
QString radicalNumberOf(QStringView rsUnicode) {
  const QStringView first = rsUnicode.split(u' ').first();
  const qsizetype dot = first.indexOf(u'.');
  return (dot < 0 ? first : first.first(dot)).toString();
}

}  // namespace lxdtool
