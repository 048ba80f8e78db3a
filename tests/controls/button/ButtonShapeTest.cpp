// SPDX-License-Identifier: MIT
#include "controls/button/ButtonShape.h"

#include <gtest/gtest.h>

using namespace button;
using namespace platform;

// Each case pairs a caption with its expected access key, lower-cased; "&&" is a literal ampersand
// and a trailing "&" gives no key. Note that a caption opening with "&&" yields no key even where
// a later "&c" would.
TEST(ButtonShape, AccessKeys) {
  const std::pair<const char*, QChar> cases[] = {
      {"&Save", QLatin1Char('s')}, {"Save && Exit", QChar()}, {"a&&b&c", QLatin1Char('c')},
      {"x&", QChar()},             {"&", QChar()},            {"&&a&&b&c", QChar()},
      {"&&x", QChar()},            {"A&&&B", QLatin1Char('b')},
  };
  for (const auto& [caption, key] : cases) EXPECT_EQ(AccessKeyOf(QString::fromUtf8(caption)), key) << caption;
  // The marker works inside full-width text too, as in the "(&S)" suffix form.
  EXPECT_EQ(AccessKeyOf(QStringLiteral("开始搜索(&S)")), QLatin1Char('s'));
}

namespace {

// Lists each pixel of the w × h box outside the region, scanning rows top to bottom and each row
// left to right; the expected vectors below are written in that same order.
std::vector<std::pair<int, int>> missingPixels(const HRGN& region, int w, int h) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!PtInRegion(region, x, y)) out.push_back({x, y});
  return out;
}

using Pixels = std::vector<std::pair<int, int>>;

}  // namespace

// On a 10 × 6 window: styles 1 and 14 drop one pixel at each corner, style 5 only the top-right
// and bottom-left, style 3 three pixels per corner. Style 4 drops 12 pixels, checked by count
// only.
TEST(ButtonShape, RegionsPerStyle) {
  const int W = 10, H = 6;
  EXPECT_EQ(missingPixels(BuildWindowRegion(1, W, H), W, H), (Pixels{{0, 0}, {9, 0}, {0, 5}, {9, 5}}));
  EXPECT_EQ(missingPixels(BuildWindowRegion(14, W, H), W, H), (Pixels{{0, 0}, {9, 0}, {0, 5}, {9, 5}}));
  EXPECT_EQ(missingPixels(BuildWindowRegion(5, W, H), W, H), (Pixels{{9, 0}, {0, 5}}));
  EXPECT_EQ(missingPixels(BuildWindowRegion(3, W, H), W, H),
            (Pixels{{0, 0}, {1, 0}, {8, 0}, {9, 0}, {0, 1}, {9, 1}, {0, 4}, {9, 4}, {0, 5}, {1, 5}, {8, 5}, {9, 5}}));
  EXPECT_EQ(missingPixels(BuildWindowRegion(4, W, H), W, H).size(), 12u);
  // These styles, including 0 and 15 outside the drawn range, keep the full rectangle.
  for (int style : {2, 6, 7, 8, 9, 10, 11, 12, 0, 15}) EXPECT_TRUE(missingPixels(BuildWindowRegion(style, W, H), W, H).empty());
}

TEST(ButtonShape, EllipseAndTinyWindows) {
  // Style 13 is an ellipse filling the whole 105 × 25 window: the centre is inside, the corners
  // are not, and its bounding box is still the full window.
  const HRGN oval = BuildWindowRegion(13, 105, 25);
  EXPECT_TRUE(PtInRegion(oval, 52, 12));
  EXPECT_FALSE(PtInRegion(oval, 0, 0));
  EXPECT_FALSE(PtInRegion(oval, 104, 24));
  RECT box;
  GetRgnBox(oval, box);
  EXPECT_EQ(box, (RECT{0, 0, 105, 25}));
  // One pixel: all four corners are the same pixel, so nothing is left.
  EXPECT_FALSE(PtInRegion(BuildWindowRegion(1, 1, 1), 0, 0));
  // Style 2 keeps the whole rectangle, so the one pixel survives.
  EXPECT_TRUE(PtInRegion(BuildWindowRegion(2, 1, 1), 0, 0));
}
