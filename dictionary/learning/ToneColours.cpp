// SPDX-License-Identifier: MIT
#include "dictionary/learning/ToneColours.h"

#include "dictionary/suggest/Pinyin.h"

#include <QRegularExpression>

#include <array>

namespace Tavrel::learning {
namespace {

// Tones 1 to 4.
constexpr std::array<const char*, 4> kToneColours = {
    "#c04a00",  // vermilion, 4.98:1 on white
    "#007a5a",  // bluish green, 5.34:1
    "#0072b2",  // blue, 5.19:1
    "#a8477f",  // reddish purple, 5.42:1
};

// The tone of a blank-free part of a reading when it is one syllable; 0 otherwise.
int toneOfPart(QStringView part) {
  const auto syllables = suggest::syllablesOf(part);
  return syllables.size() == 1 ? syllables.front().tone : 0;
}

QString coloured(QStringView part, int tone) {
  const QString colour = toneColour(tone);
  if (colour.isEmpty()) return part.toString();
  return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour, part);
}

// Character references ("&#256;") as the characters they stand for, for telling a tone.
QString withReferencesResolved(QStringView html) {
  static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
  QString text = html.toString();
  QRegularExpressionMatch m;
  while ((m = reference.match(text)).hasMatch())
    text.replace(m.capturedStart(), m.capturedLength(), QChar(char16_t(m.captured(1).toUInt())));
  return text;
}

// A reading in brackets, as a rendering writes it before its senses.
const QRegularExpression& bracketedReading() {
  static const QRegularExpression bracket(QStringLiteral("\\[([^\\[\\]<>]*)\\]"));
  return bracket;
}

// `text` with each blank-separated part replaced by what `partHtml` makes of it.
template <typename PartHtml>
QString mapParts(QStringView text, PartHtml partHtml) {
  QString out;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u' ') continue;
    if (i > start) out += partHtml(text.sliced(start, i - start));
    if (i < text.size()) out += u' ';
    start = i + 1;
  }
  return out;
}

}  // namespace

QString toneColour(int tone) {
  if (tone < 1 || tone > int(kToneColours.size())) return {};
  return QString::fromLatin1(kToneColours[std::size_t(tone - 1)]);
}

QString toneColouredHtml(QStringView reading, bool colouredTones) {
  return mapParts(reading, [colouredTones](QStringView part) {
    const QString escaped = part.toString().toHtmlEscaped();
    return colouredTones ? coloured(escaped, toneOfPart(part)) : escaped;
  });
}

QString colourRenderingReadings(const QString& rendering) {
  QString out;
  qsizetype done = 0;
  for (auto it = bracketedReading().globalMatch(rendering); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(rendering).sliced(done, m.capturedStart() - done);
    out += u'[' + mapParts(m.capturedView(1), [](QStringView part) {
      return coloured(part, toneOfPart(withReferencesResolved(part)));
    }) + u']';
    done = m.capturedEnd();
  }
  out += QStringView(rendering).sliced(done);
  return out;
}

}  // namespace Tavrel::learning

namespace Tavrel::learning {

QStringList renderingReadings(const QString& rendering) {
  QStringList readings;
  for (auto it = bracketedReading().globalMatch(rendering); it.hasNext();)
    readings += withReferencesResolved(it.next().capturedView(1));
  return readings;
}

}  // namespace Tavrel::learning
