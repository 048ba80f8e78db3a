// SPDX-License-Identifier: MIT
// Every drawn style in its four looks, pinned at chosen points: corners, the frame, the bevel
// lines just inside it and the middle of the face. The face is a mid blue so that each shade the
// styles derive from it is a different colour.
#include "ButtonFixture.h"

#include <array>

using namespace platform;

namespace {

// The order must match the looks names in the test, which are indexed by int(look).
enum class Look { Up, Over, Down, Disabled };

// The far-corner entries of kPoints are derived from these, so they must equal the size the button
// is painted at.
constexpr int W = 105, H = 25;
// Sample points: the outer corner and three steps in along the top-left diagonal, the same from
// the bottom-right, the left and right edges at mid height, and the face centre. Every expected
// array follows this order.
constexpr std::array<QPoint, 10> kPoints{{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {W - 1, H - 1}, {W - 2, H - 2},
                                          {W - 3, H - 3}, {1, 12}, {W - 2, 12}, {50, 12}}};
using Pixels = std::array<COLORREF, kPoints.size()>;

// The shades the styles derive from the face RGB(96, 128, 160), and the focus rectangle's
// inverted face.
constexpr COLORREF F = RGB(96, 128, 160), Hi = RGB(143, 175, 207), Li = RGB(127, 159, 191),
                   Sh = RGB(32, 64, 96), Dk = RGB(0, 0, 0), Fo = RGB(159, 127, 95);

// One painting to make and the ten colours expected at kPoints, in the same order.
struct StyleCase {
  int style;
  Look look;
  Pixels expected;
};

class ButtonStylePixels : public ButtonFixture {
 protected:
  // Paints one style in one look and samples kPoints. The caption is cleared so no text lands on a
  // sample, and both back colours are set so the over look keeps the same face.
  Pixels paint(int style, Look look) {
    button->setCaption(QString());
    button->setBackColor(RGB(96, 128, 160));
    button->setBackOver(RGB(96, 128, 160));
    button->setButtonType(style);
    // Hovering at the face centre produces the over look.
    if (look == Look::Over) moveTo({50, 12});
    if (look == Look::Disabled) button->setEnabled(false);
    // Only the down look passes the pressed state; disabled and over come from the button's own
    // state.
    button->PaintButton(look == Look::Down ? ctlAButton::StateDown : ctlAButton::StateUp, true);
    Pixels out{};
    for (std::size_t i = 0; i < kPoints.size(); ++i) out[i] = pixel(kPoints[i].x(), kPoints[i].y());
    return out;
  }
};

// Named shades derive per channel from the face: Hi = F + 47, Li = F + 31, Sh = F − 64, and Fo =
// 255 − F (for example 255 − 96 = 159 in red). Where Fo appears at (3, 3), the focus rectangle is
// drawn; disabled looks lose it.
const StyleCase kCases[] = {
    {1, Look::Up, {Dk, Hi, Hi, F, Dk, Sh, Sh, Hi, Sh, F}},
    {1, Look::Over, {Dk, Hi, Hi, F, Dk, Sh, Sh, Hi, Sh, F}},
    {1, Look::Down, {Dk, Sh, Sh, F, Dk, Hi, Hi, Sh, Hi, F}},
    {1, Look::Disabled, {Dk, Hi, Hi, F, Dk, Sh, Sh, Hi, Sh, F}},
    {2, Look::Up, {Hi, Li, F, F, Dk, Sh, F, Li, Sh, F}},
    {2, Look::Over, {Hi, Li, F, F, Dk, Sh, F, Li, Sh, F}},
    {2, Look::Down, {Dk, Sh, F, F, Hi, Li, F, Sh, Li, F}},
    {2, Look::Disabled, {Hi, Li, F, F, Dk, Sh, F, Li, Sh, F}},
    {3, Look::Up,
     {0x733C00, 0x7B4D10, 0xF7D7BD, 0xCDAD8D, 0x733C00, 0x7B4D10, 0xE7AE8C, 0xE7AE8C, 0xE7AE8C, 0xC3A484}},
    {3, Look::Over,
     {0x733C00, 0x7B4D10, 0x8CDBFF, 0xC5AD8D, 0x733C00, 0x7B4D10, 0x31B2FF, 0x31B2FF, 0x31B2FF, 0xBCA484}},
    {3, Look::Down,
     {0x733C00, 0x7B4D10, 0x9B7A5A, 0x9B7A5A, 0x733C00, 0x7B4D10, 0xB79A7A, 0x917050, 0xB29575, 0xA38363}},
    {3, Look::Disabled, {0x755C3C, 0x826848, 0xB69878, 0xB69878, 0x755C3C, 0x826848, 0xB69878, 0xB69878, 0xB69878, 0xB69878}},
    {4, Look::Up, {Dk, Dk, Hi, Hi, Dk, Dk, Sh, Li, Sh, Li}},
    {4, Look::Over, {Dk, Dk, Hi, Hi, Dk, Dk, Sh, Li, Sh, Li}},
    {4, Look::Down, {Dk, Dk, 0x200000, 0x402000, Dk, Dk, Sh, 0x200000, 0x503010, 0x503010}},
    {4, Look::Disabled, {Dk, Dk, Hi, Hi, Dk, Dk, Sh, Li, Sh, Li}},
    {5, Look::Up, {0x462606, Hi, 0xAC8C6C, 0xAC8C6C, Hi, 0x462606, 0xAC8C6C, Hi, 0x462606, 0xAC8C6C}},
    {5, Look::Over, {0x462606, Hi, 0xAC8C6C, 0xAC8C6C, Hi, 0x462606, 0xAC8C6C, Hi, 0x462606, 0xAC8C6C}},
    {5, Look::Down, {0x462606, 0x705030, 0x705030, 0x705030, Hi, 0x462606, 0x705030, 0x705030, 0x462606, 0x705030}},
    {5, Look::Disabled, {Sh, F, F, F, Sh, F, F, F, F, F}},
    {6, Look::Up, {0xC7A787, 0xC7A787, F, F, Sh, Sh, F, 0xC7A787, Sh, F}},
    {6, Look::Over, {0xC7A787, 0xC7A787, F, F, Sh, Sh, F, 0xC7A787, Sh, F}},
    {6, Look::Down, {Sh, Sh, F, F, 0xC7A787, 0xC7A787, F, Sh, 0xC7A787, F}},
    {6, Look::Disabled, {0xC7A787, 0xC7A787, F, F, Sh, Sh, F, 0xC7A787, Sh, F}},
    {7, Look::Up, {Hi, F, F, Fo, Sh, F, F, F, F, F}},
    {7, Look::Over, {Hi, F, F, Fo, Sh, F, F, F, F, F}},
    {7, Look::Down, {Sh, F, F, Fo, Hi, F, F, F, F, F}},
    {7, Look::Disabled, {Hi, F, F, F, Sh, F, F, F, F, F}},
    {8, Look::Up, {F, F, F, Fo, F, F, F, F, F, F}},
    {8, Look::Over, {Hi, F, F, Fo, Sh, F, F, F, F, F}},
    {8, Look::Down, {Sh, F, F, Fo, Hi, F, F, F, F, F}},
    {8, Look::Disabled, {F, F, F, F, F, F, F, F, F, F}},
    {9, Look::Up, {F, F, F, Fo, F, F, F, F, F, F}},
    {9, Look::Over, {0x200000, F, F, Fo, 0x200000, F, F, F, F, F}},
    {9, Look::Down, {0x200000, F, F, Fo, 0x200000, F, F, F, F, F}},
    {9, Look::Disabled, {F, F, F, F, F, F, F, F, F, F}},
    {10, Look::Up, {F, F, F, F, F, F, F, F, F, F}},
    {10, Look::Over, {F, F, F, F, F, F, F, F, F, F}},
    {10, Look::Down, {F, F, F, F, F, F, F, F, F, F}},
    {10, Look::Disabled, {F, F, F, F, F, F, F, F, F, F}},
    {11, Look::Up, {F, F, F, Fo, F, F, F, F, F, F}},
    {11, Look::Over, {F, F, F, Fo, F, F, F, F, F, F}},
    {11, Look::Down, {F, F, F, Fo, F, F, F, F, F, F}},
    {11, Look::Disabled, {F, F, F, F, F, F, F, F, F, F}},
    {12, Look::Up, {F, F, F, Fo, F, F, F, F, F, F}},
    {12, Look::Over, {Hi, Li, F, Fo, Dk, Sh, F, Li, Sh, F}},
    {12, Look::Down, {Dk, Sh, F, Fo, Hi, Li, F, Sh, Li, F}},
    {12, Look::Disabled, {F, F, F, F, F, F, F, F, F, F}},
    {13, Look::Up, {F, F, F, F, F, F, F, F, F, F}},
    {13, Look::Over, {F, F, F, F, F, F, F, Sh, Sh, F}},
    {13, Look::Down, {F, F, F, F, F, F, F, Dk, Dk, 0x806040}},
    {13, Look::Disabled, {F, F, F, F, F, F, F, F, F, F}},
    {14, Look::Up, {0x2E0E00, 0x977757, Hi, Hi, 0x2E0E00, 0x977757, 0x9C7C5C, 0x977757, 0x977757, 0xB39373}},
    {14, Look::Over, {0x2E0E00, 0x977757, Hi, Hi, 0x2E0E00, 0x977757, Li, 0x977757, 0x977757, Li}},
    {14, Look::Down, {0x301000, 0x977757, 0x977757, 0x977757, 0x301000, Hi, 0x977757, 0x977757, Hi, 0x977757}},
    {14, Look::Disabled, {0x2E0E00, 0x977757, Hi, Hi, 0x2E0E00, 0x977757, 0x9C7C5C, 0x977757, 0x977757, 0xB39373}},
};

}  // namespace

// SetUp and TearDown run around each case so every painting starts from a new button instead of
// inheriting, say, the disabled state of the case before.
TEST_F(ButtonStylePixels, EveryStyleInEveryLook) {
  const char* looks[] = {"up", "over", "down", "disabled"};
  for (const StyleCase& c : kCases) {
    SetUp();
    const Pixels actual = paint(c.style, c.look);
    for (std::size_t i = 0; i < kPoints.size(); ++i)
      EXPECT_EQ(actual[i], c.expected[i]) << "style " << c.style << " " << looks[int(c.look)] << " at ("
                                          << kPoints[i].x() << ", " << kPoints[i].y() << ")";
    TearDown();
  }
}
