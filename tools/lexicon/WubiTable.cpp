// SPDX-License-Identifier: MIT
#include "WubiTable.h"

namespace lxdtool {

QHash<QString, QString> readWubiCodes(QStringView yamlText) {
  QHash<QString, QString> codes;
  // Every line up to and including the "..." that closes the header is skipped.
  bool inTable = false;  // the entries follow the header's closing "..."
  for (QStringView line : yamlText.split(u'\n')) {
    line = line.trimmed();
    if (!inTable) {
      inTable = line == u"...";
      continue;
    }
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const auto parts = line.split(u'\t');
    if (parts.size() < 2) continue;
    const QStringView character = parts[0];
    const QStringView code = parts[1];
    // One character is a single UTF-16 unit, or a surrogate pair starting with a high surrogate.
    const bool single = character.size() == 1 || (character.size() == 2 && character[0].isHighSurrogate());
    if (!single || code.isEmpty() || code.startsWith(u'z')) continue;
    QString& kept = codes[character.toString()];
    // The entry starts empty, so any code replaces it. Afterwards only a strictly longer code
    // does, so of equally long codes the first one stays.
    if (code.size() > kept.size()) kept = code.toString();
  }
  return codes;
}

}  // namespace lxdtool
