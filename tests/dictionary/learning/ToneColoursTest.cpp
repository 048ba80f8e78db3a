// SPDX-License-Identifier: MIT
// Pinyin coloured by tone: each syllable in its tone's colour, the neutral tone plain, and the
// readings of a Chinese-to-English rendering found among its senses.
#include "dictionary/learning/ToneColours.h"

#include <QSet>

#include <gtest/gtest.h>

namespace Tavrel::learning {
namespace {

// Builds the markup a coloured syllable is expected to take.
QString span(const char* colour, const QString& text) {
  return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(QLatin1String(colour), text);
}

TEST(ToneColoursTest, FourTonesHaveFourColoursAndTheNeutralToneNone) {
  const QStringList colours = {toneColour(1), toneColour(2), toneColour(3), toneColour(4)};
  // A set of the four colours has four members only if no two tones share one.
  EXPECT_EQ(QSet<QString>(colours.begin(), colours.end()).size(), 4);
  EXPECT_TRUE(toneColour(5).isEmpty());
  EXPECT_TRUE(toneColour(0).isEmpty());
}

TEST(ToneColoursTest, ColoursEachSyllableOfAReadingAndEscapesTheRest) {
  // mā (first tone) gets #c04a00, and the neutral ma stays plain with its space kept.
  EXPECT_EQ(toneColouredHtml(u"mā ma"), span("#c04a00", QStringLiteral("mā")) + QStringLiteral(" ma"));
  // huà (fourth) is #a8477f, shé and zú (second) are #007a5a, and tiān (first) is #c04a00.
  EXPECT_EQ(toneColouredHtml(u"huà shé tiān zú"), span("#a8477f", QStringLiteral("huà")) + u' ' +
                                                      span("#007a5a", QStringLiteral("shé")) + u' ' +
                                                      span("#c04a00", QStringLiteral("tiān")) + u' ' +
                                                      span("#007a5a", QStringLiteral("zú")));
  // Text that is not a syllable is HTML-escaped, so <b> appears as &lt;b&gt;.
  EXPECT_EQ(toneColouredHtml(u"nǐ <b>"), span("#0072b2", QStringLiteral("nǐ")) + QStringLiteral(" &lt;b&gt;"));
  // With false as the second argument the reading comes back with no spans.
  EXPECT_EQ(toneColouredHtml(u"dōng xi / dōng xī", false), QStringLiteral("dōng xi / dōng xī"));
  EXPECT_EQ(toneColouredHtml(u""), QString());
}

TEST(ToneColoursTest, ColoursTheBracketedReadingsOfARenderingOnly) {
  const QString rendering = QStringLiteral("[dōng xi] thing; CL:個|个[gè]\r\n[&#256; yí] auntie <b>x</b>");
  const QString coloured = colourRenderingReadings(rendering);
  // Only text inside brackets is coloured, including [gè] after CL:. The entity &#256; is coloured
  // as it stands, and <b>x</b> outside the brackets is left as markup.
  EXPECT_EQ(coloured, u'[' + span("#c04a00", QStringLiteral("dōng")) + QStringLiteral(" xi] thing; CL:個|个[") +
                          span("#a8477f", QStringLiteral("gè")) + QStringLiteral("]\r\n[") + span("#c04a00", QStringLiteral("&#256;")) +
                          u' ' + span("#007a5a", QStringLiteral("yí")) + QStringLiteral("] auntie <b>x</b>"));
  EXPECT_EQ(renderingReadings(rendering),
            (QStringList{QStringLiteral("dōng xi"), QStringLiteral("gè"), QStringLiteral("Ā yí")}));
  // A rendering without brackets comes back unchanged.
  EXPECT_EQ(colourRenderingReadings(QStringLiteral("hello; hi")), QStringLiteral("hello; hi"));
}

}  // namespace
}  // namespace Tavrel::learning
