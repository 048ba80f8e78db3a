// SPDX-License-Identifier: MIT
#pragma once
// Pinyin coloured by tone, as learners know it from their textbooks: one colour for each of the
// four tones, the neutral tone in the text's own colour. The colours are the hues of the
// Okabe-Ito palette (vermilion, bluish green, blue, reddish purple), which readers with any of
// the common colour-vision deficiencies still tell apart, darkened so that each keeps a contrast
// of at least 4.5:1 on a white page; the tone marks stay, so no tone is told by colour alone.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Tavrel::learning {

// The colour of a tone (1 to 4) as "#rrggbb"; empty for the neutral tone and anything else.
QString toneColour(int tone);

// `reading` (pinyin as the lexicons write it) as HTML: each syllable in its tone's colour, the
// rest escaped and as it was. With `coloured` false, only escaped.
QString toneColouredHtml(QStringView reading, bool coloured = true);

// A Chinese-to-English rendering (HTML, each reading in brackets: "[yī ge] a; an; one") with
// the syllables of every bracketed reading in their tone's colours; the rest as it was.
QString colourRenderingReadings(const QString& rendering);

// The bracketed readings of a rendering, character references ("&#256;") resolved.
QStringList renderingReadings(const QString& rendering);

}  // namespace Tavrel::learning
