// SPDX-License-Identifier: MIT
// The bar's colours: the theme palettes, the custom theme, greying, brightening and ramps.
#include "controls/progressbar/BarColours.h"

#include <gtest/gtest.h>

namespace {

using namespace progressbar;
using platform::RGB;

// Theme 3 writes nine colours into the even entries 0 to 16, and each odd entry repeats the even
// entry before it. Entry 16, the outline, has no odd partner to check.
TEST(BarColoursTest, FixedThemesFillEvenEntriesAndRepeatThemInTheOddOnes) {
  ColourTable table{};
  LoadThemeColours(table, 3, 0, 0);
  const platform::COLORREF expected[9] = {RGB(242, 248, 243), RGB(211, 233, 213), RGB(182, 226, 186),
                                          RGB(215, 239, 217), RGB(223, 251, 225), RGB(133, 239, 142),
                                          RGB(57, 203, 70),   RGB(187, 237, 191), RGB(62, 204, 74)};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(table[2 * i], expected[i]) << "index " << 2 * i;
    if (2 * i + 1 < 17) {
      EXPECT_EQ(table[2 * i + 1], expected[i]) << "index " << 2 * i + 1;
    }
  }
  // First and last entries of the other themes.
  const struct {
    int theme;
    platform::COLORREF first, outline;
  } rows[] = {{1, RGB(248, 246, 242), RGB(204, 168, 62)}, {2, RGB(247, 248, 242), RGB(192, 204, 62)},
              {4, RGB(242, 248, 247), RGB(62, 204, 192)}, {5, RGB(243, 242, 248), RGB(74, 62, 204)},
              {6, RGB(248, 242, 247), RGB(204, 62, 192)}, {7, RGB(248, 242, 242), RGB(204, 62, 62)},
              {8, RGB(250, 253, 254), RGB(23, 139, 211)}, {9, RGB(231, 243, 232), RGB(188, 184, 188)}};
  for (const auto& row : rows) {
    LoadThemeColours(table, row.theme, 0, 0);
    EXPECT_EQ(table[0], row.first) << row.theme;
    EXPECT_EQ(table[16], row.outline) << row.theme;
  }
  // One middle entry of theme 8 as a spot check.
  LoadThemeColours(table, 8, 0, 0);
  EXPECT_EQ(table[12], RGB(63, 112, 233));
}

// The tested entries fit one pattern. Entries 0, 2, 4 and 6 come from the trough, brightened by
// 180, 50, 0 and 80; entries 8 to 14 do the same from the fill, and entry 16 is the fill. With
// both colours black this gives 180, 50, 0 and 80 greys.
TEST(BarColoursTest, CustomThemeBrightensItsTwoColours) {
  ColourTable table{};
  LoadThemeColours(table, kCustomTheme, 0, 0);
  EXPECT_EQ(table[0], RGB(180, 180, 180));
  EXPECT_EQ(table[2], RGB(50, 50, 50));
  EXPECT_EQ(table[4], RGB(0, 0, 0));
  EXPECT_EQ(table[6], RGB(80, 80, 80));
  EXPECT_EQ(table[8], RGB(180, 180, 180));
  EXPECT_EQ(table[16], RGB(0, 0, 0));

  const platform::COLORREF fill = RGB(100, 200, 10);
  const platform::COLORREF trough = RGB(250, 0, 120);
  LoadThemeColours(table, kCustomTheme, fill, trough);
  // Trough (250, 0, 120) brightened by 180 clamps to (255, 180, 255).
  EXPECT_EQ(table[0], RGB(255, 180, 255));
  EXPECT_EQ(table[5], trough);
  EXPECT_EQ(table[10], RGB(150, 250, 60));
  EXPECT_EQ(table[12], fill);
  // Fill (100, 200, 10) brightened by 80 clamps green to 255: (180, 255, 90).
  EXPECT_EQ(table[14], RGB(180, 255, 90));
  EXPECT_EQ(table[16], fill);
}

// Themes outside the loaded range change nothing, whether the table is empty or already holds
// theme 7.
TEST(BarColoursTest, OtherThemesLeaveTheTableAsItWas) {
  ColourTable table{};
  for (int theme : {0, 11, -1}) {
    LoadThemeColours(table, theme, RGB(1, 2, 3), RGB(4, 5, 6));
    EXPECT_EQ(table, ColourTable{}) << theme;
  }
  LoadThemeColours(table, 7, 0, 0);
  const ColourTable seven = table;
  LoadThemeColours(table, 0, 0, 0);
  EXPECT_EQ(table, seven);
}

// Grey is the rounded mean of the three channels, (57 + 203 + 70) / 3 = 110. Brightening adds the
// amount to each channel and clamps at 255, so 250 + 50 gives 255.
TEST(BarColoursTest, GreyAndBrighten) {
  EXPECT_EQ(GreyOfColour(RGB(57, 203, 70)), RGB(110, 110, 110));
  EXPECT_EQ(GreyOfColour(RGB(255, 255, 254)), RGB(255, 255, 255));  // 254.67 rounds up
  EXPECT_EQ(GreyOfColour(RGB(1, 0, 0)), RGB(0, 0, 0));              // 0.33 rounds down
  EXPECT_EQ(BrightenColour(RGB(10, 200, 250), 50), RGB(60, 250, 255));
  EXPECT_EQ(BrightenColour(RGB(0, 0, 0), 180), RGB(180, 180, 180));
}

// A ramp of n steps holds n + 1 colours from start to end inclusive; 30 over 3 steps moves 10 per
// step.
TEST(BarColoursTest, ColourRampSteps) {
  EXPECT_EQ(ColourRamp(RGB(0, 0, 0), RGB(30, 0, 0), 3),
            (std::vector<platform::COLORREF>{RGB(0, 0, 0), RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0)}));
  // Halves go to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2.
  EXPECT_EQ(ColourRamp(RGB(0, 0, 0), RGB(3, 0, 0), 6),
            (std::vector<platform::COLORREF>{RGB(0, 0, 0), RGB(0, 0, 0), RGB(1, 0, 0), RGB(2, 0, 0),
                                             RGB(2, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)}));
  // Falling channels, and a channel that stays.
  EXPECT_EQ(ColourRamp(RGB(200, 7, 0), RGB(100, 7, 0), 2),
            (std::vector<platform::COLORREF>{RGB(200, 7, 0), RGB(150, 7, 0), RGB(100, 7, 0)}));
  // Zero steps give just the start colour; a negative count gives an empty ramp.
  EXPECT_EQ(ColourRamp(RGB(5, 6, 7), RGB(50, 60, 70), 0), (std::vector<platform::COLORREF>{RGB(5, 6, 7)}));
  EXPECT_TRUE(ColourRamp(RGB(5, 6, 7), RGB(50, 60, 70), -1).empty());
  // The step is taken in single precision: 255 / 7 steps, 7 of them, land exactly on 255.
  EXPECT_EQ(ColourRamp(RGB(0, 0, 0), RGB(255, 255, 255), 7).back(), RGB(255, 255, 255));
}

}  // namespace
