// SPDX-License-Identifier: MIT
#include "Unihan.h"

namespace lxdtool {

// Lines that do not start with "U+" are skipped, such as comments and blank lines, and so are
// lines with fewer than three tab-separated parts. A later line for the same code point and field
// replaces the earlier value.
void readUnihan(QStringView text, const QSet<QString>& wantedFields, UnihanTable& table) {
  for (QStringView line : text.split(u'\n')) {
    if (!line.startsWith(u"U+")) continue;
    const auto parts = line.split(u'\t');
    if (parts.size() < 3) continue;
    const QString field = parts[1].toString();
    if (!wantedFields.contains(field)) continue;
    if (const auto cp = codePointOfName(parts[0])) table[*cp].insert(field, parts[2].trimmed().toString());
  }
}

std::optional<char32_t> codePointOfName(QStringView name) {
  if (!name.startsWith(u"U+")) return std::nullopt;
  bool ok = false;
  // "U+7231" parses as hex 0x7231; "U+" alone or a non-hex tail fails the conversion and gives
  // nothing.
  const char32_t cp = name.sliced(2).toUInt(&ok, 16);
  return ok ? std::optional(cp) : std::nullopt;
}

QString unihanField(const UnihanTable& table, QStringView character, const QString& name) {
  const QList<uint> cps = character.toUcs4();
  // A character of no code point or of more than one gives an empty value, as does a field the
  // table lacks.
  return cps.size() == 1 ? table.value(cps[0]).value(name) : QString();
}

QString simplifiedFormOf(const UnihanTable& table, const QString& character) {
  // The field may list several forms, as in "U+957F U+9577"; section keeps the first, which gives
  // 0x957F.
  const auto cp = codePointOfName(unihanField(table, character, kSimplifiedVariantField).section(u' ', 0, 0));
  if (!cp) return {};
  const QString simplified = QString::fromUcs4(&*cp, 1);
  // A listed form equal to the character itself counts as no simplified form.
  return simplified == character ? QString() : simplified;
}

}  // namespace lxdtool
