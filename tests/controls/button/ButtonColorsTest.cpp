// SPDX-License-Identifier: MIT
#include "controls/button/ButtonColors.h"

#include "platform/drawing/GdiTypes.h"

#include <gtest/gtest.h>

using namespace button;
using platform::RGB;

// Each channel moves by the amount and is clamped to 0..255; the expectations fit blue moving by
// amount × blue / 192 when proportional (96 + 48 × 96 / 192 = 120), and the soft bevel halving the
// amount first (255 − 64 / 2 = 223).
TEST(ButtonColors, OffsetAndTintTables) {
  struct Case {
    COLORREF colour;
    int amount;
    bool proportional;
    bool soft;
    COLORREF expected;
  };
  const Case cases[] = {
      {RGB(10, 20, 30), -64, false, false, RGB(0, 0, 0)},
      {RGB(0, 0, 192), -32, true, false, RGB(0, 0, 160)},
      {RGB(0, 0, 96), 48, true, false, RGB(48, 48, 120)},
      {RGB(255, 255, 255), -64, false, true, RGB(223, 223, 223)},  // halved by the soft bevel
      {RGB(250, 250, 250), 31, false, false, RGB(255, 255, 255)},
      {RGB(100, 100, 100), -41, false, true, RGB(80, 80, 80)},     // -41 / 2 truncates to -20
  };
  for (const Case& c : cases)
    EXPECT_EQ(OffsetColor(c.colour, c.amount, c.proportional, c.soft), c.expected) << c.amount;
  // The tint expectations fit moving each channel toward 255 by amount / 255 of the gap: 0 becomes
  // 176, 255 stays, and blue 128 + 127 × 128 / 255 truncates to 191.
  EXPECT_EQ(TintColor(RGB(0, 0, 0), 176), RGB(176, 176, 176));
  EXPECT_EQ(TintColor(RGB(255, 255, 255), 176), RGB(255, 255, 255));
  EXPECT_EQ(TintColor(RGB(0, 0, 128), 128), RGB(128, 128, 191));
}

namespace {

// Builds the scheme 2, style 8 inputs for a given face, with an empty previous colour set.
ColorSet schemeTwo(COLORREF face, bool soft = false) {
  ColorInputs in;
  in.ColorScheme = 2;
  in.ButtonType = 8;
  in.SoftBevel = soft;
  in.BackColor = face;
  in.ForeColor = 0;
  in.ForeOver = 0;
  in.MaskColor = 12632256;
  return ComputeColorSet(in, {});
}

}  // namespace

TEST(ButtonColors, TheProgramsButtons) {
  // For a white face the shadow is 64 darker (191), the dark shadow 192 darker (63) and the
  // selection 128 darker (127).
  const ColorSet dictionary = schemeTwo(RGB(255, 255, 255));
  EXPECT_EQ(dictionary.FaceColor, RGB(255, 255, 255));
  EXPECT_EQ(dictionary.ShadowColor, RGB(191, 191, 191));
  EXPECT_EQ(dictionary.HighlightColor, RGB(255, 255, 255));
  EXPECT_EQ(dictionary.LightColor, RGB(255, 255, 255));
  EXPECT_EQ(dictionary.DarkShadowColor, RGB(63, 63, 63));
  EXPECT_EQ(dictionary.SelectionColor, RGB(127, 127, 127));
  EXPECT_EQ(dictionary.SelectionLightColor, RGB(255, 255, 255));
  EXPECT_EQ(dictionary.MaskColorValue, RGB(192, 192, 192));
  EXPECT_EQ(dictionary.TextColor, 0u);

  // The same offsets taken from 244 give a shadow of 180 and a dark shadow of 52, while the light
  // and highlight stay at 255.
  const ColorSet launcher = schemeTwo(RGB(244, 244, 244));
  EXPECT_EQ(launcher.ShadowColor, RGB(180, 180, 180));
  EXPECT_EQ(launcher.LightColor, RGB(255, 255, 255));
  EXPECT_EQ(launcher.HighlightColor, RGB(255, 255, 255));
  EXPECT_EQ(launcher.DarkShadowColor, RGB(52, 52, 52));

  // The soft bevel halves the shadow's offset: 255 − 32 = 223.
  EXPECT_EQ(schemeTwo(RGB(255, 255, 255), true).ShadowColor, RGB(223, 223, 223));
}

TEST(ButtonColors, SchemesThreeAndFourAndSystem) {
  ColorInputs in;
  in.ColorScheme = 3;
  EXPECT_EQ(ComputeColorSet(in, {}).SelectionLightColor, RGB(173, 173, 209));

  // Scheme 4 without the parent's colours keeps the face and text it had.
  ColorSet previous;
  previous.FaceColor = RGB(100, 110, 120);
  previous.TextColor = RGB(1, 2, 3);
  in.ColorScheme = 4;
  // The shadow is the kept face 64 darker in each channel (100 − 64 = 36, 110 − 64 = 46, 120 − 64
  // = 56), and the kept text colour also serves as the hover text.
  ColorSet four = ComputeColorSet(in, previous);
  EXPECT_EQ(four.FaceColor, RGB(100, 110, 120));
  EXPECT_EQ(four.TextOverColor, RGB(1, 2, 3));
  EXPECT_EQ(four.ShadowColor, RGB(36, 46, 56));
  // Once the parent's colours are present, its background replaces the kept face.
  in.hasParentColors = true;
  in.parentBack = RGB(200, 200, 200);
  EXPECT_EQ(ComputeColorSet(in, previous).FaceColor, RGB(200, 200, 200));

  // Any unknown scheme is the system's: the grey face rgb(192, 192, 192), and a soft face 48
  // lighter in every channel (blue by 48 × 192 / 192 for style 3).
  in.ColorScheme = 9;
  in.ButtonType = 3;
  const ColorSet system = ComputeColorSet(in, {});
  EXPECT_EQ(system.FaceColor, RGB(192, 192, 192));
  EXPECT_EQ(system.SoftFaceColor, RGB(240, 240, 240));
}
