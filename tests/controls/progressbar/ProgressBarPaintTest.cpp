// SPDX-License-Identifier: MIT
// The bar's painting at pixel level: shape, bands, fill length, outline, themes, orientations,
// text styles, alignments and effects, greying, and the two public gradient methods.
#include "ProgressBarFixture.h"

#include "platform/Rounding.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/SystemColors.h"
#include "platform/drawing/Text.h"

#include <QRect>

#include <cstdlib>

#include <set>

namespace {

using namespace platform;
using progressbar::GreyOfColour;

// The colour GradientFill gives row (or column) i of n between two colours.
COLORREF gradientStep(COLORREF from, COLORREF to, int i, int n) {
  // Mixes the two ends in fixed point with 8 fractional bits, then truncates. From 0 to 200 at i =
  // 1 of n = 4: 51200 / 4 = 12800, and 12800 >> 8 = 50.
  auto channel = [&](int a, int b) { return ((a * 256) * (n - i) + (b * 256) * i) / n >> 8; };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

// The pixels of `image` that differ from `background`, as a bounding box and a set.
struct Ink {
  // The smallest rectangle holding every changed pixel.
  QRect box;
  // Every changed pixel as (x, y).
  std::set<std::pair<int, int>> pixels;
};
// Both images must be the same size, since background is read at each of image's coordinates. The
// box starts empty and grows by one-pixel rectangles.
Ink inkOf(const QImage& image, const QImage& background) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background.pixel(x, y)) {
        ink.box |= QRect(x, y, 1, 1);
        ink.pixels.insert({x, y});
      }
  return ink;
}
// Moves every pixel by (dx, dy), to predict where the same print lands at another place.
std::set<std::pair<int, int>> shifted(const std::set<std::pair<int, int>>& pixels, int dx, int dy) {
  std::set<std::pair<int, int>> out;
  for (auto [x, y] : pixels) out.insert({x + dx, y + dy});
  return out;
}
// Compares only the low 24 bits, so alpha does not count.
bool hasColour(const QImage& image, COLORREF colour) {
  const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) return true;
  return false;
}

// True when some pixel is `colour` laid at least half opaque over `background`: the edges of a
// print that the next print covers keep only such blends.
bool hasBlendOf(const QImage& image, COLORREF background, COLORREF colour) {
  // Coverage is estimated from the channel where colour and background differ most, so small
  // differences do not magnify rounding.
  const int bg[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
  const int fg[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
  int widest = 0;
  // The comparison is strict, so on a tie the earlier channel is kept.
  for (int c = 1; c < 3; ++c)
    if (std::abs(fg[c] - bg[c]) > std::abs(fg[widest] - bg[widest])) widest = c;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int px[3] = {qRed(p), qGreen(p), qBlue(p)};
      // Example: background (200, 200, 200) and colour (0, 0, 255) use red; a pixel (100, 100,
      // 228) gives a = 0.5, and blue 200 + 0.5 × 55 = 227.5 lies within 3 of 228.
      const double a = double(px[widest] - bg[widest]) / (fg[widest] - bg[widest]);
      // Pixels less than half covered, or beyond the colour itself, are not counted as blends.
      if (a < 0.5 || a > 1) continue;
      bool blend = true;
      for (int c = 0; c < 3; ++c) blend = blend && std::abs(px[c] - (bg[c] + a * (fg[c] - bg[c]))) <= 3;
      if (blend) return true;
    }
  return false;
}

class ProgressBarPaintTest : public ProgressBarFixture {
 protected:
  // The base surface stores the raw GetPixel value, so red and blue are swapped; this override
  // swaps them back.
  QImage surface() const {
    QImage image = ProgressBarFixture::surface();
    // GetPixel gives 0x00BBGGRR; turn it into the image's 0xRRGGBB for colour checks.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const COLORREF c = image.pixel(x, y) & 0xFFFFFF;
        image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
      }
    return image;
  }
};

// With max 8 and value 3 the fill covers r(401 × 3 / 8) = r(150.375) = 150 columns, 0 to 149. The
// height splits at r(25 / 2) = 12: upper bands go from entry 8 to 10 (fill) or 0 to 2 (trough)
// over 12 rows. Lower bands go from 12 to 14 or 4 to 6 over the 13 rows from 12 to 24.
TEST_F(ProgressBarPaintTest, LauncherBarThreeOfEightFillsOneHundredFiftyPixels) {
  makeLauncherBar();
  bar->setTextStyle(0);
  bar->setMax(8);
  bar->setValue(3);
  const auto& c = bar->ColourTable();
  const int M = 12;  // r(12.5)
  // Upper bands start at the top, lower bands at row 12; the fill ends after column 149.
  EXPECT_EQ(pixel(100, 1), gradientStep(c[8], c[10], 1, M));
  EXPECT_EQ(pixel(300, 1), gradientStep(c[0], c[2], 1, M));
  EXPECT_EQ(pixel(100, M - 1), gradientStep(c[8], c[10], M - 1, M));
  EXPECT_EQ(pixel(149, M), c[12]);
  EXPECT_EQ(pixel(150, M), c[4]);
  EXPECT_EQ(pixel(149, 24), gradientStep(c[12], c[14], 12, 13));
  EXPECT_EQ(pixel(150, 24), gradientStep(c[4], c[6], 12, 13));
  // The outline runs from (0, 0) to (399, 23): the last column and row are outside it.
  EXPECT_EQ(pixel(200, 0), c[16]);
  EXPECT_EQ(pixel(200, 23), c[16]);
  EXPECT_EQ(pixel(0, M), c[16]);
  EXPECT_EQ(pixel(399, M), c[16]);
  // Column 400 lies past the outline, so it shows the trough's lower band start.
  EXPECT_EQ(pixel(400, M), c[4]);
  // Theme 3's colours.
  EXPECT_EQ(c[12], RGB(57, 203, 70));
  EXPECT_EQ(c[16], RGB(62, 204, 74));
}

// The mask cuts the corners but keeps the middle of each edge, up to column 400 of the 401-pixel
// width; a rounding value of 0 restores the full rectangle.
TEST_F(ProgressBarPaintTest, WindowTakesARoundedShape) {
  makeLauncherBar();
  const QRegion shape = bar->widget()->mask();
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));
  EXPECT_FALSE(shape.contains(QPoint(400, 24)));
  EXPECT_TRUE(shape.contains(QPoint(0, 12)));
  EXPECT_TRUE(shape.contains(QPoint(200, 0)));
  EXPECT_TRUE(shape.contains(QPoint(400, 12)));
  EXPECT_FALSE(shape.contains(QPoint(401, 12)));
  bar->setRoundedValue(0);
  EXPECT_TRUE(bar->widget()->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(bar->widget()->mask().contains(QPoint(400, 24)));
}

// The fill length is r(width × value / max) and ignores Min.
TEST_F(ProgressBarPaintTest, FillLengthFollowsValueAgainstMaxOnly) {
  makeLauncherBar();
  bar->setTextStyle(0);
  const auto& c = bar->ColourTable();
  // value 0: no fill at all.
  EXPECT_EQ(pixel(1, 12), c[4]);
  // value 1 of 100: r(4.01) = 4 pixels.
  bar->setValue(1);
  EXPECT_EQ(pixel(3, 12), c[12]);
  EXPECT_EQ(pixel(4, 12), c[4]);
  // value equal to Min still fills r(401 × 5 / 100) = r(20.05) = 20 pixels.
  bar->setMin(5);
  // Raising Min above the value lifts the value to the new Min.
  EXPECT_EQ(bar->value(), 5);
  EXPECT_EQ(pixel(19, 12), c[12]);
  EXPECT_EQ(pixel(20, 12), c[4]);
  // Full bar.
  bar->setValue(100);
  EXPECT_EQ(pixel(400, 12), c[12]);
}

// A 30 × 101 bar with orientation 2 fills rows from the top, and the bands split the width at
// column 15. The trough's right band runs from entry 4 to 6 over columns 15 to 29, so column 29 is
// step 14 of 15.
TEST_F(ProgressBarPaintTest, VerticalBarFillsFromTheTop) {
  make(30, 101);
  bar->initNew();
  bar->setTextStyle(0);
  bar->setTheme(5);
  bar->setOrientations(2);
  bar->setValue(25);  // r(101 × 25 / 100) = r(25.25) = 25 rows
  const auto& c = bar->ColourTable();
  const int M = 15;  // r(30 / 2)
  EXPECT_EQ(pixel(M, 24), c[12]);
  EXPECT_EQ(pixel(M, 25), c[4]);
  EXPECT_EQ(pixel(1, 24), gradientStep(c[8], c[10], 1, M));
  EXPECT_EQ(pixel(1, 25), gradientStep(c[0], c[2], 1, M));
  EXPECT_EQ(pixel(29, 60), gradientStep(c[4], c[6], 14, 15));
}

// Orientation 3 draws no bands, so the face shows the system button colour; the outline is still
// drawn.
TEST_F(ProgressBarPaintTest, OtherOrientationsPaintOnlyOutlineAndText) {
  makeLauncherBar();
  bar->setTextStyle(0);
  bar->setValue(50);
  bar->setOrientations(3);
  EXPECT_EQ(pixel(100, 12), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixel(300, 12), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixel(200, 0), bar->ColourTable()[16]);
}

// A second bar that never ran initNew keeps its all-zero table under an out-of-range theme, so
// trough, fill and outline are all black.
TEST_F(ProgressBarPaintTest, ThemesOutsideTheRangeKeepTheLastColours) {
  make();
  bar->initNew();
  bar->setTextStyle(0);
  for (int theme : {0, 11}) {
    ctlProgressBar fresh(window.get());
    fresh.widget()->show();
    QApplication::processEvents();
    fresh.setTheme(theme);
    EXPECT_EQ(fresh.ColourTable(), progressbar::ColourTable{}) << theme;
    EXPECT_EQ(GetPixel(fresh.hDC(), 100, 15), RGB(0, 0, 0)) << theme;  // trough
    EXPECT_EQ(GetPixel(fresh.hDC(), 10, 15), RGB(0, 0, 0)) << theme;   // fill
    EXPECT_EQ(GetPixel(fresh.hDC(), 100, 0), RGB(0, 0, 0)) << theme;   // outline
  }
  // On a bar that already has theme 8, an out-of-range theme keeps theme 8's colours.
  bar->setTheme(8);
  const progressbar::ColourTable eight = bar->ColourTable();
  bar->setTheme(0);
  EXPECT_EQ(bar->ColourTable(), eight);
}

// Theme 10 is the custom theme; with both colours black it paints the greys pinned in
// BarColoursTest, and the fill and trough middles are black.
TEST_F(ProgressBarPaintTest, CustomThemeWithBlackColours) {
  makeLauncherBar();
  bar->setTextStyle(0);
  bar->setTheme(10);
  bar->setValue(50);
  EXPECT_EQ(pixel(300, 1), gradientStep(RGB(180, 180, 180), RGB(50, 50, 50), 1, 12));
  EXPECT_EQ(pixel(300, 12), RGB(0, 0, 0));
  EXPECT_EQ(pixel(100, 12), RGB(0, 0, 0));
  EXPECT_EQ(pixel(100, 24), gradientStep(RGB(0, 0, 0), RGB(80, 80, 80), 12, 13));
  EXPECT_EQ(pixel(200, 0), RGB(0, 0, 0));
}

// While disabled, every table entry equals its own grey. Re-enabling brings back the theme colour,
// so greying does not lose the original.
TEST_F(ProgressBarPaintTest, DisabledBarIsGrey) {
  makeLauncherBar();
  bar->setTextStyle(0);
  bar->setValue(50);
  bar->setEnabled(false);
  for (COLORREF colour : bar->ColourTable()) EXPECT_EQ(colour, GreyOfColour(colour));
  EXPECT_EQ(pixel(100, 12), RGB(110, 110, 110));  // grey of rgb(57, 203, 70)
  bar->setEnabled(true);
  EXPECT_EQ(pixel(100, 12), RGB(57, 203, 70));
}

// Text: measured against the same bar without text, on a plain background (no bands), so that
// every print of the text leaves the same shape of changed pixels.
class BarTextTest : public ProgressBarPaintTest {
 protected:
  // Orientation 3 removes the bands, so only the text changes pixels. Style 0 captures the blank
  // surface first, then style 3 shows the text itself.
  void SetUp() override {
    make(200, 60);
    bar->initNew();
    bar->setOrientations(3);
    bar->setTextEffect(1);
    bar->setText("HIH");
    platform::FontSpec font;  // large and bold, so that every print keeps some pixels of its own
    font.size = 20;
    font.bold = true;
    bar->setTextFont(font);
    bar->setTextStyle(0);
    blank = surface();
    bar->setTextStyle(3);
  }
  Ink ink() const { return inkOf(surface(), blank); }
  QImage blank;
};

TEST_F(BarTextTest, AlignmentsPlaceTheTextAsTheTableSays) {
  SIZE extent;
  ASSERT_TRUE(GetTextExtentPoint32(bar->hDC(), "HIH", extent));
  const auto r = platform::roundEven;
  // xs holds the left, centre and right starts and ys the top, middle and bottom offsets.
  // Alignment a picks xs[(a − 1) / 3] and ys[(a − 1) % 3], so 1 to 3 run down the left side and 7
  // to 9 down the right.
  const int xs[3] = {1, r(200 / 2.0 - extent.cx / 2.0 - 1), r(200.0 - extent.cx - 3)};
  const int ys[3] = {0, r(60 / 2.0 - extent.cy / 2.0 - 1), r(60.0 - extent.cy - 1)};
  bar->setTextAlignment(1);
  const Ink topLeft = ink();
  ASSERT_FALSE(topLeft.pixels.empty());
  EXPECT_GE(topLeft.box.left(), 1);
  EXPECT_LT(topLeft.box.right(), 1 + extent.cx);
  for (int alignment = 1; alignment <= 9; ++alignment) {
    bar->setTextAlignment(alignment);
    // The shift is taken from x = 1, where alignment 1 starts.
    const int dx = xs[(alignment - 1) / 3] - 1;
    const int dy = ys[(alignment - 1) % 3];
    EXPECT_EQ(ink().pixels, shifted(topLeft.pixels, dx, dy)) << "alignment " << alignment;
  }
  // Alignments 0 and 10 print one column left of alignment 1, at the top.
  for (int alignment : {0, 10}) {
    bar->setTextAlignment(alignment);
    EXPECT_EQ(ink().pixels, shifted(topLeft.pixels, -1, 0)) << "alignment " << alignment;
  }
}

// Each effect prints the plain text again at fixed offsets. Later prints cover earlier ones, so
// each colour is looked for as a blend at the edges rather than as an exact pixel.
TEST_F(BarTextTest, EffectsPrintCopiesAtTheirOffsetsInTheirColours) {
  bar->setTextForeColor(RGB(0, 0, 255));
  bar->setTextEffectColor(RGB(255, 0, 0));
  const auto plain = ink().pixels;
  auto unite = [&](std::initializer_list<std::pair<int, int>> offsets) {
    std::set<std::pair<int, int>> all;
    for (auto [dx, dy] : offsets) all.merge(shifted(plain, dx, dy));
    return all;
  };
  const struct {
    int effect;
    std::set<std::pair<int, int>> expected;
    std::vector<COLORREF> colours;
  } cases[] = {
      {2, unite({{-1, -1}, {1, 1}, {0, 0}}), {RGB(255, 0, 0), RGB(128, 128, 128), RGB(0, 0, 255)}},
      {3, unite({{1, 1}, {-1, 0}, {0, 0}}), {RGB(255, 0, 0), RGB(128, 128, 128), RGB(0, 0, 255)}},
      {4, unite({{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}}), {RGB(255, 0, 0), RGB(0, 0, 255)}},
      {5, unite({{1, 1}, {0, 0}}), {RGB(255, 0, 0), RGB(0, 0, 255)}},
  };
  for (const auto& c : cases) {
    bar->setTextEffect(c.effect);
    EXPECT_EQ(ink().pixels, c.expected) << "effect " << c.effect;
    for (COLORREF colour : c.colours)
      EXPECT_TRUE(hasBlendOf(surface(), GetSysColor(COLOR_BTNFACE), colour))
          << "effect " << c.effect << " colour " << std::hex << colour;
  }
  for (int effect : {0, 6}) {
    bar->setTextEffect(effect);
    EXPECT_TRUE(ink().pixels.empty()) << "effect " << effect;
  }
}

// Disabling greys the fore colour to 110 and the red effect colour to 85 (255 / 3), while the
// fixed 128 grey stays.
TEST_F(BarTextTest, DisabledTextIsGreyButTheEffectGreyStays) {
  bar->setTextForeColor(RGB(57, 203, 70));
  bar->setTextEffectColor(RGB(255, 0, 0));
  bar->setTextEffect(2);
  bar->setEnabled(false);
  const QImage image = surface();
  EXPECT_TRUE(hasColour(image, RGB(110, 110, 110)));
  EXPECT_TRUE(hasColour(image, RGB(85, 85, 85)));  // grey of red
  EXPECT_TRUE(hasColour(image, RGB(128, 128, 128)));
  EXPECT_FALSE(hasColour(image, RGB(57, 203, 70)));
}

// Each style is compared with style 3 showing the text it should produce. Style 1 gives the value,
// and style 2 the percentage with up to 15 significant digits: 1 of 3 gives 33.3333333333333%.
// Styles 0 and 4 show nothing.
TEST_F(BarTextTest, TextStylesShowValuePercentageOrText) {
  auto drawnWith = [&](int style, int value, int max, const QString& text) {
    bar->setTextStyle(style);
    bar->setText(text);
    bar->setMin(0);
    bar->setMax(max);
    bar->setValue(value);
    return surface();
  };
  EXPECT_EQ(drawnWith(1, 37, 100, "x"), drawnWith(3, 37, 100, "37"));
  EXPECT_EQ(drawnWith(2, 50, 100, "x"), drawnWith(3, 50, 100, "50%"));
  EXPECT_EQ(drawnWith(2, 1, 3, "x"), drawnWith(3, 1, 3, "33.3333333333333%"));
  EXPECT_EQ(drawnWith(2, 3, 8, "x"), drawnWith(3, 3, 8, "37.5%"));
  EXPECT_EQ(drawnWith(0, 3, 8, "x"), blank);
  EXPECT_EQ(drawnWith(4, 3, 8, "x"), blank);
}

// The block from (1, 1) through (3, 2) is painted. Across three columns the top row steps 30 / 3 =
// 10 per column, so the last column reaches 20, not 30. Pixels outside keep what they held.
TEST(ProgressBarGradientTest, FourColourGradientStopsOneStepShortOfTheFarCorners) {
  MemoryDC dc;
  SelectObject(dc, Bitmap::create(6, 4));
  SetPixelV(dc, 4, 1, RGB(9, 9, 9));
  ctlProgressBar::DrawGradientFourColour(dc, 1, 1, 3, 2, RGB(0, 0, 0), RGB(30, 0, 0), RGB(0, 60, 0), RGB(0, 0, 90));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(10, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 1), RGB(20, 0, 0));
  EXPECT_EQ(GetPixel(dc, 1, 2), RGB(0, 30, 0));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(5, 20, 15));
  EXPECT_EQ(GetPixel(dc, 3, 2), RGB(10, 10, 30));
  EXPECT_EQ(GetPixel(dc, 4, 1), RGB(9, 9, 9));  // outside: untouched
  EXPECT_EQ(GetPixel(dc, 1, 3), RGB(0, 0, 0));
}

// Direction 0 steps across columns 2 to 5 and direction 1 down rows 4 to 7, four steps each; the
// right and bottom edges given are not painted. A nonzero result means the fill was drawn.
TEST(ProgressBarGradientTest, TwoColourGradientTakesRightAndBottomEdges) {
  MemoryDC dc;
  SelectObject(dc, Bitmap::create(8, 8));
  EXPECT_NE(ctlProgressBar::GradientTwoColour(dc, 0, RGB(0, 0, 0), RGB(200, 100, 40), 2, 1, 6, 3), 0);
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 3, 2), gradientStep(RGB(0, 0, 0), RGB(200, 100, 40), 1, 4));
  EXPECT_EQ(GetPixel(dc, 5, 1), gradientStep(RGB(0, 0, 0), RGB(200, 100, 40), 3, 4));
  EXPECT_EQ(GetPixel(dc, 6, 1), RGB(0, 0, 0));  // the right edge is outside
  EXPECT_EQ(GetPixel(dc, 2, 3), RGB(0, 0, 0));  // so is the bottom one
  EXPECT_NE(ctlProgressBar::GradientTwoColour(dc, 1, RGB(0, 0, 0), RGB(200, 100, 40), 0, 4, 8, 8), 0);
  // The first painted row of a vertical ramp takes the start colour.
  EXPECT_EQ(GetPixel(dc, 7, 4), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 7), gradientStep(RGB(0, 0, 0), RGB(200, 100, 40), 3, 4));
}

}  // namespace
