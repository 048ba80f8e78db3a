// SPDX-License-Identifier: MIT
// Text measuring, drawing, access-key prefixes and the font names the forms use.
#include "Canvas.h"
#include "platform/drawing/FontResolver.h"

#include <gtest/gtest.h>

using namespace platform;
using suite::test::Canvas;

namespace {
// Checks font-name resolution and text output. DT_CALCRECT measures set only the right and bottom
// of the box. A prefix ampersand adds no width and underlines the next character when drawn. Text
// stays inside its box, and end ellipsis keeps a caption within a narrow box. Extents from
// GetTextExtentPoint32 serve as the yardstick. anyInk scans a rectangle, half-open on its right
// and bottom, for any pixel that differs from the background.
bool anyInk(const Canvas& c, const RECT& area, COLORREF background) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (c.at(x, y) != background) return true;
  return false;
}
}  // namespace

TEST(Fonts, FormFontNamesResolveToFontsThatShowChinese) {
  // Both the Chinese form name and SimHei map to one family, and Fixedsys maps to its monospaced
  // form. Arial resolves to some non-empty family.
  EXPECT_EQ(resolvedFamily(QStringLiteral("黑体")), QStringLiteral("WenQuanYi Zen Hei"));
  EXPECT_EQ(resolvedFamily(QStringLiteral("SimHei")), QStringLiteral("WenQuanYi Zen Hei"));
  EXPECT_EQ(resolvedFamily(QStringLiteral("Fixedsys")), QStringLiteral("WenQuanYi Zen Hei Mono"));
  EXPECT_FALSE(resolvedFamily(QStringLiteral("Arial")).isEmpty());
  EXPECT_EQ(FontSpec{.size = 9}.pixelHeight(), 12);
}

TEST(Text, CalcRectKeepsTopLeftAndMeasuresLines) {
  Canvas c(200, 100);
  SelectObject(c.dc(), CreateFont(FontSpec{.name = QStringLiteral("黑体"), .size = 9}));
  SIZE one;
  ASSERT_TRUE(GetTextExtentPoint32(c.dc(), QStringLiteral("查询 汉字"), one));
  RECT single{5, 7, 500, 500};
  DrawText(c.dc(), QStringLiteral("查询 汉字"), single, DT_CALCRECT | DT_SINGLELINE);
  // The measure keeps the top-left corner and sets right and bottom to the corner plus the extent
  // of the single line.
  EXPECT_EQ(single, (RECT{5, 7, 5 + one.cx, 7 + one.cy}));
  // Word breaking in a box narrower than the text gives several lines, none wider than the box
  // unless a single word is.
  RECT wrapped{0, 0, one.cx - 1, 0};
  // DrawText returns the height. With the box one pixel too narrow for the whole string, the break
  // at the space gives two lines.
  const int height = DrawText(c.dc(), QStringLiteral("查询 汉字"), wrapped, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(height, 2 * one.cy);
  EXPECT_LE(wrapped.right, one.cx - 1);
  RECT longWord{0, 0, 10, 0};
  // A word too long for the 10-pixel box is not split: the rectangle widens past 10 and stays one
  // line tall.
  DrawText(c.dc(), QStringLiteral("Dictionary"), longWord, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_GT(longWord.right, 10);
  EXPECT_EQ(longWord.bottom, one.cy);
}

TEST(Text, PrefixesAreRemovedAndDoubleAmpersandShowsOne) {
  Canvas c(200, 40);
  RECT withPrefix{0, 0, 200, 40}, plain{0, 0, 200, 40}, doubled{0, 0, 200, 40}, literal{0, 0, 200, 40};
  // The prefix ampersand takes no width, so "&Search" measures as "Search". "&&" shows one
  // ampersand, so it measures like "A&B" with prefixes turned off.
  DrawText(c.dc(), QStringLiteral("&Search"), withPrefix, DT_CALCRECT | DT_SINGLELINE);
  DrawText(c.dc(), QStringLiteral("Search"), plain, DT_CALCRECT | DT_SINGLELINE);
  DrawText(c.dc(), QStringLiteral("A&&B"), doubled, DT_CALCRECT | DT_SINGLELINE);
  DrawText(c.dc(), QStringLiteral("A&B"), literal, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(withPrefix, plain);
  EXPECT_EQ(doubled, literal);
}

TEST(Text, AccessKeyIsUnderlined) {
  Canvas a(100, 30), b(100, 30);
  RECT rc{0, 0, 100, 30};
  SetBkMode(a.dc(), TRANSPARENT);
  SetBkMode(b.dc(), TRANSPARENT);
  // Both canvases draw the same text with a transparent background, so they differ only where the
  // access-key underline falls.
  DrawText(a.dc(), QStringLiteral("&xy"), rc, DT_SINGLELINE);
  DrawText(b.dc(), QStringLiteral("xy"), rc, DT_SINGLELINE);
  SIZE x;
  GetTextExtentPoint32(a.dc(), QStringLiteral("x"), x);
  // The underline adds ink below the x only.
  int extra = 0, extraRight = 0;
  for (int yy = 0; yy < 30; ++yy)
    for (int xx = 0; xx < 100; ++xx)
      if (a.at(xx, yy) != b.at(xx, yy)) (xx < x.cx ? extra : extraRight)++;
  EXPECT_GT(extra, 0);
  EXPECT_EQ(extraRight, 0);
}

TEST(Text, DrawsInTextColourInsideTheBoxOnly) {
  Canvas c(120, 40);
  SetBkMode(c.dc(), TRANSPARENT);
  SetTextColor(c.dc(), RGB(255, 0, 0));
  RECT rc{10, 10, 40, 30};
  DrawText(c.dc(), QStringLiteral("WWWWWWWWWWWW"), rc, DT_SINGLELINE | DT_VCENTER);
  EXPECT_TRUE(anyInk(c, rc, RGB(255, 255, 255)));
  // However far the string runs, nothing from x 40 onward may be painted.
  EXPECT_FALSE(anyInk(c, {40, 0, 120, 40}, RGB(255, 255, 255)));
  bool sawRed = false;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 40; ++x) sawRed |= c.at(x, y) == RGB(255, 0, 0);
  EXPECT_TRUE(sawRed);
  // Opaque mode fills the text box with the background colour.
  Canvas o(60, 30);
  // This canvas keeps its default opaque mode, so TextOut paints the blue background from its
  // start point (2,2). (1,2), left of it, stays white.
  SetBkColor(o.dc(), RGB(0, 0, 255));
  TextOut(o.dc(), 2, 2, QStringLiteral("ab"));
  EXPECT_EQ(o.at(2, 2), RGB(0, 0, 255));
  EXPECT_EQ(o.at(1, 2), RGB(255, 255, 255));
}

TEST(Text, EndEllipsisShortensLinesThatDoNotFit) {
  Canvas c(200, 40);
  RECT wide{0, 0, 1000, 40};
  DrawText(c.dc(), QStringLiteral("A rather long caption"), wide, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
  RECT narrow{0, 0, 60, 40};
  DrawText(c.dc(), QStringLiteral("A rather long caption"), narrow, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
  // Measured in a wide box the caption needs more than 60 pixels. In the 60-pixel box the ellipsis
  // keeps it within 60 and above 0.
  EXPECT_GT(wide.right, 60);
  EXPECT_LE(narrow.right, 60);
  EXPECT_GT(narrow.right, 0);
}
