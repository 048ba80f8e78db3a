// SPDX-License-Identifier: MIT
#pragma once
// Device-independent pixel blocks: describing them, making bitmaps from them, and moving pixels
// between them and drawing contexts. Rows are padded to 4 bytes; a positive height means the
// bottom row comes first. Every call checks the block's size against the bytes it is given.
#include "DeviceContext.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr unsigned DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = BI_RGB;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};

// The header and the colour table: palette entries as blue, green, red, reserved (blue in the low
// byte) for depths up to 8 bits, or the red, green and blue masks for BI_BITFIELDS.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  std::vector<std::uint32_t> bmiColors;
};

// Bytes of one row padded to 4 bytes, or -1 when it does not fit in 32 bits.
std::int64_t dibRowBytes(int bitCount, int width);

// A 32-bit bottom-up DIB section; only 32-bit uncompressed descriptions are accepted. `bits`
// receives the pixel memory (all 0).
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO& info, unsigned usage, std::uint8_t** bits);

// A bitmap holding the decoded block: 1, 4 and 8 bits through the colour table (an index beyond
// it gives black), 16 bits as 5-5-5 or bit fields, 24 bits, 32 bits (BI_RGB keeps the fourth byte,
// bit fields give alpha 0). nullptr for any other description or too few bytes.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFO& info, std::span<const std::uint8_t> bits);

// Reads scan lines [start, start + lines) of `bitmap` (counted from the bottom for a positive
// height in `info`, from the top for a negative one) into `bits` as 1, 24 or 32 bits per pixel
// (1 bit: white pixels give 1, with a black-and-white colour table written to `info`). With an
// empty `bits` only fills in the header of a 32-bit description. Gives the lines copied, 0 on failure.
int GetDIBits(HDC dc, const HBITMAP& bitmap, unsigned start, unsigned lines, std::span<std::uint8_t> bits,
              BITMAPINFO& info, unsigned usage);

// Draws part of a block 1:1 at (x, y). `bits` holds scan lines [startScan, startScan + lines).
// For a bottom-up block (srcX, srcY) is the source rectangle's lower-left corner counted from
// the block's bottom row; for a top-down block its upper-left corner.
int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int srcX, int srcY, unsigned startScan,
                      unsigned lines, std::span<const std::uint8_t> bits, const BITMAPINFO& info, unsigned usage);

// Draws a source rectangle of a block stretched into the destination rectangle with a raster
// operation, under the context's stretch mode; source coordinates as for SetDIBitsToDevice.
int StretchDIBits(HDC dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  std::span<const std::uint8_t> bits, const BITMAPINFO& info, unsigned usage, std::uint32_t rop);

}  // namespace platform
