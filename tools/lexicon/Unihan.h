#pragma once
// Fields of the Unihan database ("U+7231<tab>kTotalStrokes<tab>10" lines).
#include <QHash>
#include <QSet>
#include <QString>

namespace lxdtool {

// Per code point, the value of each wanted field.
using UnihanTable = QHash<char32_t, QHash<QString, QString>>;

// Adds the wanted fields found in `text` to `table`.
void readUnihan(QStringView text, const QSet<QString>& wantedFields, UnihanTable& table);

}  // namespace lxdtool
