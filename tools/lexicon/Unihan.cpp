#include "Unihan.h"

namespace lxdtool {

void readUnihan(QStringView text, const QSet<QString>& wantedFields, UnihanTable& table) {
  for (QStringView line : text.split(u'\n')) {
    if (!line.startsWith(u"U+")) continue;
    const auto parts = line.split(u'\t');
    if (parts.size() < 3) continue;
    const QString field = parts[1].toString();
    if (!wantedFields.contains(field)) continue;
    bool ok = false;
    const char32_t cp = parts[0].sliced(2).toUInt(&ok, 16);
    if (ok) table[cp].insert(field, parts[2].trimmed().toString());
  }
}

}  // namespace lxdtool
