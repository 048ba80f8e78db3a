// SPDX-License-Identifier: MIT
#include "CodePageText.h"

#include "platform/CodePage.h"

#include <QHash>

namespace lxdtool {
namespace {

bool codePointEncodes(char32_t cp) {
  static QHash<char32_t, bool> cache;
  auto it = cache.constFind(cp);
  if (it != cache.constEnd()) return *it;
  const QString s = QString::fromUcs4(&cp, 1);
  const bool ok = platform::fromAnsi(platform::toAnsi(s)) == s;
  cache.insert(cp, ok);
  return ok;
}

// Typographic forms that have a plain equivalent in the code page.
const QHash<char32_t, QString>& plainEquivalents() {
  static const QHash<char32_t, QString> table = {
      {U'\u00A0', " "}, {U'\u2009', " "}, {U'\u2044', "/"}, {U'\u2019', "'"},
      {U'\u2018', "'"}, {U'\u201C', "\""}, {U'\u201D', "\""}, {U'\u02BB', "'"},
  };
  return table;
}

// The tone digit of a pinyin tone mark (combining form), or 0.
int toneOfMark(QChar mark) {
  switch (mark.unicode()) {
    case 0x0304: return 1;
    case 0x0301: return 2;
    case 0x030C: return 3;
    case 0x0300: return 4;
    default: return 0;
  }
}

bool isToneVowel(QChar base) { return QStringLiteral("aeiouüAEIOUÜ").contains(base); }

// The plain-text form of one character that does not encode; empty when there is none.
QString plainForm(char32_t cp, TranscriptionStats* stats) {
  auto counted = [&](qint64 TranscriptionStats::*counter, const QString& form) {
    if (stats) ++(stats->*counter);
    return form;
  };
  const QString single = QString::fromUcs4(&cp, 1);
  const QString equivalent = plainEquivalents().value(cp);
  if (!equivalent.isEmpty()) return counted(&TranscriptionStats::baseLetters, equivalent);

  // A combining tone mark on its own ("ê" + U+0304) becomes the tone digit.
  if (single.size() == 1 && toneOfMark(single[0]) > 0)
    return counted(&TranscriptionStats::toneDigits, QString::number(toneOfMark(single[0])));
  const QString decomposed = single.normalized(QString::NormalizationForm_D);
  const bool toneMarked = decomposed.size() > 1 && toneOfMark(decomposed.back()) > 0;
  // A capital tone-marked vowel keeps its tone in lower case: "Ō" gives "ō".
  const QString lower = single.toLower();
  if (toneMarked && isToneVowel(decomposed.front()) && lower != single && encodesInCodePage(lower))
    return counted(&TranscriptionStats::lowerCased, lower);
  // A tone mark on a letter that cannot carry it here becomes a tone digit: "ế" gives "ê2".
  if (toneMarked) {
    const QString bare = decomposed.chopped(1).normalized(QString::NormalizationForm_C).toLower();
    if (encodesInCodePage(bare))
      return counted(&TranscriptionStats::toneDigits, bare + QString::number(toneOfMark(decomposed.back())));
  }
  const QString compatible = single.normalized(QString::NormalizationForm_KC);
  if (compatible != single && encodesInCodePage(compatible))
    return counted(&TranscriptionStats::baseLetters, compatible);
  // Other marks taken off the end until what is left encodes: "ö" gives "o".
  QString form = decomposed;
  while (form.size() > 1) {
    form.chop(1);
    const QString composed = form.normalized(QString::NormalizationForm_C);
    if (encodesInCodePage(composed)) return counted(&TranscriptionStats::baseLetters, composed);
  }
  if (stats) ++stats->omitted;
  return {};
}

}  // namespace

bool encodesInCodePage(QStringView text) {
  for (char32_t cp : text.toUcs4())
    if (!codePointEncodes(cp)) return false;
  return true;
}

QString htmlText(QStringView text, TranscriptionStats* stats) {
  QString out;
  out.reserve(text.size());
  for (char32_t cp : text.toUcs4()) {
    if (codePointEncodes(cp)) {
      out.append(QString::fromUcs4(&cp, 1));
    } else {
      if (stats) ++stats->references;
      out.append(QStringLiteral("&#x") + QString::number(uint(cp), 16).toUpper() + u';');
    }
  }
  return out;
}

QString plainText(QStringView text, TranscriptionStats* stats) {
  QString out;
  out.reserve(text.size());
  QString pendingDigit;  // a tone digit goes to the end of its syllable: "ǹg" gives "ng4"
  for (char32_t cp : text.toUcs4()) {
    QString form = codePointEncodes(cp) ? QString::fromUcs4(&cp, 1) : plainForm(cp, stats);
    if (!pendingDigit.isEmpty() && !(form.size() == 1 && form[0].isLetter())) {
      out += pendingDigit;
      pendingDigit.clear();
    }
    if (!form.isEmpty() && form.back().isDigit() && !codePointEncodes(cp)) {
      pendingDigit = form.back();
      form.chop(1);
    }
    out += form;
  }
  return out + pendingDigit;
}

namespace {
// "&#x10FFFF;" is the longest entity the tool writes.
constexpr qsizetype kLongestEntity = 10;
}  // namespace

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
  // A cut never leaves half an HTML entity ("&am", "&#x14") behind.
  const qsizetype amp = fitted.lastIndexOf(u'&');
  if (amp >= 0 && fitted.size() - amp < kLongestEntity && fitted.indexOf(u';', amp) < 0) fitted.truncate(amp);
  if (!breakAt.isEmpty()) {
    while (!fitted.isEmpty() && (fitted.back() == u' ' || breakAt.contains(fitted.back())))
      fitted.chop(1);
  }
  return fitted;
}

}  // namespace lxdtool
