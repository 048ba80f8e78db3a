// SPDX-License-Identifier: MIT
#pragma once
// Rewriting the parts of a text that a pattern matches.
#include <QRegularExpression>
#include <QString>

namespace lxdtool {

// `text` with each match of `pattern` replaced by `replacement(match)`; the rest as it stands.
template <typename Replacement>
QString replaceMatches(const QString& text, const QRegularExpression& pattern, Replacement&& replacement) {
  QString out;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
    out += QStringView(text).sliced(from, m.capturedStart() - from);
    out += replacement(m);
    from = m.capturedEnd();
  }
  out += QStringView(text).sliced(from);
  return out;
}

}  // namespace lxdtool
