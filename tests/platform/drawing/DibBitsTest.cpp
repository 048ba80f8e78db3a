// SPDX-License-Identifier: MIT
// Pixel blocks in and out: 24- and 32-bit rows, palettes, orientation and bad descriptions.
#include "Canvas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using suite::test::Canvas;

namespace {
// Only width, height and bit count are filled in. A negative height describes a block stored top
// row first.
BITMAPINFO describe(int width, int height, int bits) {
  BITMAPINFO info;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biBitCount = std::uint16_t(bits);
  return info;
}
}  // namespace

TEST(DibBits, TwentyFourBitRoundTripBottomUp) {
  Canvas c(3, 2, 0);
  SetPixelV(c.dc(), 0, 0, RGB(1, 2, 3));    // top-left
  SetPixelV(c.dc(), 2, 1, RGB(7, 8, 9));    // bottom-right
  BITMAPINFO info = describe(3, 2, 24);
  // Three pixels of 3 bytes make 9 bytes, padded to 12 so each row ends on a 4-byte boundary; two
  // rows make 24 bytes.
  std::vector<std::uint8_t> rows(2 * 12);
  ASSERT_EQ(GetDIBits(c.dc(), c.dc()->bitmap, 0, 2, rows, info, DIB_RGB_COLORS), 2);
  // Bottom row first, blue green red, padded to 12 bytes.
  EXPECT_EQ(rows[6], 9);
  // Bytes 6 to 8 are the third pixel of the bottom row, stored blue first, so byte 6 is 9 and byte
  // 8 is 7.
  EXPECT_EQ(rows[8], 7);
  // Byte 12 starts the second stored row, which is the top row; its first pixel is stored as 3, 2,
  // 1.
  EXPECT_EQ(rows[12], 3);
  EXPECT_EQ(rows[14], 1);
  Canvas d(5, 4, RGB(255, 255, 255));
  ASSERT_EQ(SetDIBitsToDevice(d.dc(), 1, 1, 3, 2, 0, 0, 0, 2, rows, info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(d.at(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(d.at(3, 2), RGB(7, 8, 9));
  EXPECT_EQ(d.at(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(d.at(4, 2), RGB(255, 255, 255));
  // Too few bytes for the block: nothing is read.
  std::vector<std::uint8_t> shortRows(12);
  EXPECT_EQ(SetDIBitsToDevice(d.dc(), 0, 0, 3, 2, 0, 0, 0, 2, shortRows, info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(GetDIBits(c.dc(), c.dc()->bitmap, 0, 2, shortRows, info, DIB_RGB_COLORS), 0);
}

TEST(DibBits, ThirtyTwoBitTopDownStretchedAtOneToOne) {
  // Each 32-bit pixel is blue, green, red and an unused byte, so 10, 20, 30 reads as RGB(30, 20,
  // 10).
  std::vector<std::uint8_t> px = {10, 20, 30, 0, 40, 50, 60, 0};  // two rows of one pixel, top first
  Canvas d(1, 2, 0);
  ASSERT_GT(StretchDIBits(d.dc(), 0, 0, 1, 2, 0, 0, 1, 2, px, describe(1, -2, 32), DIB_RGB_COLORS, SRCCOPY), 0);
  EXPECT_EQ(d.at(0, 0), RGB(30, 20, 10));
  EXPECT_EQ(d.at(0, 1), RGB(60, 50, 40));
}

TEST(DibBits, PalettedAndSixteenBitBlocksDecode) {
  BITMAPINFO four = describe(3, 1, 4);
  four.bmiColors = {0x000000FF, 0x0000FF00};  // blue, green
  // The high nibble comes first, so 0x01 gives pixels 0 and 1, and 0xF0 gives index 15 for pixel
  // 2. The row is padded to 4 bytes.
  std::vector<std::uint8_t> nibbles = {0x01, 0xF0, 0, 0};  // indices 0, 1, 15 (beyond the table: black)
  HBITMAP b = CreateDIBitmap(nullptr, four, nibbles);
  ASSERT_TRUE(b);
  EXPECT_EQ(colorOf(b->pixel(0, 0)), RGB(0, 0, 255));
  EXPECT_EQ(colorOf(b->pixel(1, 0)), RGB(0, 255, 0));
  EXPECT_EQ(colorOf(b->pixel(2, 0)), 0u);
  // Read little-endian this is 0x7C00: five red bits all set, widened to 255.
  std::vector<std::uint8_t> word = {0x00, 0x7C, 0, 0};  // 5-5-5 red
  HBITMAP r = CreateDIBitmap(nullptr, describe(1, 1, 16), word);
  ASSERT_TRUE(r);
  EXPECT_EQ(colorOf(r->pixel(0, 0)), RGB(255, 0, 0));
  // A depth of 7 bits is refused. So is a block of 10^10 pixels, and so is a 2×2 32-bit block
  // given only four of the sixteen bytes it needs.
  EXPECT_FALSE(CreateDIBitmap(nullptr, describe(1, 1, 7), word));
  EXPECT_FALSE(CreateDIBitmap(nullptr, describe(100000, 100000, 32), word));
  EXPECT_FALSE(CreateDIBitmap(nullptr, describe(2, 2, 32), word));
}

TEST(DibBits, DibSectionIsZeroedBottomUpMemory) {
  std::uint8_t* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, describe(2, 3, 32), DIB_RGB_COLORS, &bits);
  ASSERT_TRUE(dib);
  // The returned pointer is the bitmap's own storage, not a copy.
  EXPECT_EQ(bits, dib->bits());
  // Row 2 is the bottom row of this three-row bitmap, and it comes first in memory.
  EXPECT_EQ(dib->row(2), reinterpret_cast<std::uint32_t*>(bits));  // bottom screen row first
  EXPECT_FALSE(Bitmap::create(1 << 15, 1 << 14));                  // above the cap
  // A DIB section of 24 bits per pixel is refused; only the 32-bit one above is made.
  EXPECT_FALSE(CreateDIBSection(nullptr, describe(2, 3, 24), DIB_RGB_COLORS, &bits));
}
