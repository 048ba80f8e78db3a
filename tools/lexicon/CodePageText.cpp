#include "CodePageText.h"

#include "platform/CodePage.h"

#include <QHash>

namespace lxdtool {
namespace {

// Look-alikes from code page 936 (Greek, Cyrillic and symbol rows) or ASCII spellings for the
// phonetic symbols that the code page lacks.
const QHash<char32_t, QString>& phoneticStandIns() {
  static const QHash<char32_t, QString> table = {
      {U'ə', "e"},  {U'ә', "e"},  {U'ɚ', "er"}, {U'ɝ', "er"}, {U'æ', "ae"}, {U'ɒ', "o"},
      {U'ɔ', "o"},  {U'ʃ', "∫"},  {U'ʒ', "з"},  {U'ʌ', "∧"},  {U'ŋ', "η"},  {U'ɪ', "i"},
      {U'ʊ', "υ"},  {U'ð', "δ"},  {U'ɜ', "з"},  {U'ɛ', "ε"},  {U'є', "ε"},  {U'ˈ', "'"},
      {U'ˌ', ","},  {U'ː', ":"},  {U'ɡ', "g"},  {U'\u00A0', " "}, {U'\u2009', " "},
      {U'\u2019', "'"}, {U'\u2018', "'"}, {U'\u201C', "\""}, {U'\u201D', "\""},
  };
  return table;
}

bool codePointEncodes(char32_t cp) {
  static QHash<char32_t, bool> cache;
  auto it = cache.constFind(cp);
  if (it != cache.constEnd()) return *it;
  const QString s = QString::fromUcs4(&cp, 1);
  const bool ok = platform::fromAnsi(platform::toAnsi(s)) == s;
  cache.insert(cp, ok);
  return ok;
}

// The decomposed form with combining marks taken off the end until what is left encodes:
// "ế" gives "ê", "ǹ" gives "n".
QString nearestEncodableForm(char32_t cp) {
  QString form = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_D);
  while (form.size() > 1) {
    form.chop(1);
    const QString composed = form.normalized(QString::NormalizationForm_C);
    if (encodesInCodePage(composed)) return composed;
  }
  return {};
}

}  // namespace

bool encodesInCodePage(QStringView text) {
  for (char32_t cp : text.toUcs4())
    if (!codePointEncodes(cp)) return false;
  return true;
}

QString transcribe(QStringView text, TranscriptionStats* stats) {
  QString out;
  out.reserve(text.size());
  for (char32_t cp : text.toUcs4()) {
    if (codePointEncodes(cp)) {
      out.append(QString::fromUcs4(&cp, 1));
      continue;
    }
    QString standIn = phoneticStandIns().value(cp);
    if (standIn.isEmpty()) standIn = nearestEncodableForm(cp);
    if (!standIn.isEmpty()) {
      if (stats) ++stats->substituted;
      out.append(standIn);
    } else {
      if (stats) ++stats->unknown;
      out.append(QStringLiteral("[U+%1]").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper());
    }
  }
  return out;
}

int codePageSize(QStringView text) { return int(platform::toAnsi(text).size()); }

QString fitToBytes(QStringView text, int bytes, QStringView breakAt) {
  // Each character of a text that encodes is one code-page character of one or two bytes.
  const QByteArray encoded = platform::toAnsi(text);
  int used = 0;
  qsizetype end = 0;
  while (end < text.size() && used < encoded.size()) {
    const int size = platform::isLeadByte(static_cast<unsigned char>(encoded[used])) ? 2 : 1;
    if (used + size > bytes) break;
    used += size;
    ++end;
  }
  if (end < text.size() && !breakAt.isEmpty()) {
    qsizetype cut = end;
    while (cut > 0 && !breakAt.contains(text[cut - 1])) --cut;
    if (cut > 0 && cut * 2 >= end) end = cut;
  }
  QString fitted = text.first(end).toString();
  if (end == text.size()) return fitted;
  // A cut never leaves half an HTML entity ("&am") behind.
  const qsizetype amp = fitted.lastIndexOf(u'&');
  if (amp >= 0 && fitted.size() - amp < 6 && fitted.indexOf(u';', amp) < 0) fitted.truncate(amp);
  if (!breakAt.isEmpty()) {
    while (!fitted.isEmpty() && (fitted.back() == u' ' || breakAt.contains(fitted.back())))
      fitted.chop(1);
  }
  return fitted;
}

}  // namespace lxdtool
