// SPDX-License-Identifier: MIT
#include "DibBits.h"

#include "Blit.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Bytes are read little-endian one at a time, so neither host byte order nor alignment matters.
std::uint32_t readU16(const std::uint8_t* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }
std::uint32_t readU32(const std::uint8_t* p) { return readU16(p) | (readU16(p + 2) << 16); }

// Scales the field of `value` under `mask` to 0..255.
std::uint32_t fieldOf(std::uint32_t value, std::uint32_t mask) {
  // A zero mask gives 0 instead of dividing by zero below.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t max = mask >> shift;
  // The field is scaled to 0..255: for mask 0x03E0, shift is 5 and max 31; a field of 16 gives 16
  // × 255 / 31 = 131, and 31 gives 255.
  return ((value & mask) >> shift) * 255 / max;
}

std::uint32_t paletteColour(const BITMAPINFO& info, std::uint32_t index) {
  // An index past the table gives black; the entry's fourth byte is dropped.
  return index < info.bmiColors.size() ? (info.bmiColors[index] & 0x00FFFFFFu) : 0u;
}

// Decodes one row of the block into 32-bit pixels.
void decodeRow(const BITMAPINFO& info, const std::uint8_t* in, std::uint32_t* out, int width) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  // Bit fields need all three masks; with fewer, 16-bit data falls back to 5-5-5 and 32-bit data
  // is copied as it is.
  const bool fields = h.biCompression == BI_BITFIELDS && info.bmiColors.size() >= 3;
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8: {
      const int bpp = h.biBitCount;
      const int perByte = 8 / bpp;
      const std::uint32_t mask = (1u << bpp) - 1;
      for (int x = 0; x < width; ++x) {
        // Pixels are packed from the high bits down: at 4 bits, x = 3 reads byte 1 with shift 8 −
        // 4 × 2 = 0, its low nibble.
        const int shift = 8 - bpp * (x % perByte + 1);
        out[x] = paletteColour(info, (in[x / perByte] >> shift) & mask);
      }
      break;
    }
    case 16:
      for (int x = 0; x < width; ++x) {
        const std::uint32_t v = readU16(in + 2 * x);
        // Entry 2 is the blue mask and lands in the low byte, entry 0 the red one in bits 16–23.
        if (fields)
          out[x] = fieldOf(v, info.bmiColors[2]) | (fieldOf(v, info.bmiColors[1]) << 8) |
                   (fieldOf(v, info.bmiColors[0]) << 16);
        else
          out[x] = fieldOf(v, 0x001F) | (fieldOf(v, 0x03E0) << 8) | (fieldOf(v, 0x7C00) << 16);
      }
      break;
    case 24:
      for (int x = 0; x < width; ++x)
        out[x] = std::uint32_t(in[3 * x]) | (std::uint32_t(in[3 * x + 1]) << 8) | (std::uint32_t(in[3 * x + 2]) << 16);
      break;
    case 32:
      for (int x = 0; x < width; ++x) {
        const std::uint32_t v = readU32(in + 4 * x);
        out[x] = fields ? fieldOf(v, info.bmiColors[2]) | (fieldOf(v, info.bmiColors[1]) << 8) |
                              (fieldOf(v, info.bmiColors[0]) << 16)
                        : v;
      }
      break;
  }
}

bool supported(const BITMAPINFOHEADER& h) {
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24: return h.biCompression == BI_RGB;
    case 16:
    case 32: return h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS;
    default: return false;
  }
}

// The source rectangle's top row, as seen on the screen, within a block of `rows` rows stored in
// the given order, for a caller's (srcY, height).
int sourceTop(const BITMAPINFOHEADER& h, int rows, int srcY, int height) {
  // A bottom-up block is flipped: with rows 10, srcY 2 and height 3 the top is 5, so screen rows
  // 5–7 hold stored rows 2–4.
  return h.biHeight > 0 ? rows - srcY - height : srcY;
}

}  // namespace

std::int64_t dibRowBytes(int bitCount, int width) {
  // A zero or negative depth, or a negative width, gives -1.
  if (bitCount <= 0 || width < 0) return -1;
  // For example, 3 pixels at 24 bits are 72 bits; (72 + 31) / 32 = 3 words, or 12 bytes.
  const std::int64_t bytes = ((std::int64_t(width) * bitCount + 31) / 32) * 4;
  return bytes > 0x7FFFFFFF ? -1 : bytes;
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO& info, unsigned usage, std::uint8_t** bits) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  // Only a 32-bit BI_RGB description with a non-negative height is taken; the pointer handed back
  // is the bitmap's own pixel memory.
  if (usage != DIB_RGB_COLORS || h.biBitCount != 32 || h.biCompression != BI_RGB || h.biHeight < 0) return nullptr;
  HBITMAP bitmap = Bitmap::create(h.biWidth, h.biHeight);
  // `bits` may be null; it is written only when a bitmap was made.
  if (bitmap && bits) *bits = bitmap->bits();
  return bitmap;
}

HBITMAP CreateDIBitmap(HDC, const BITMAPINFO& info, std::span<const std::uint8_t> bits) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  // INT32_MIN is turned away because std::abs could not negate it.
  if (!supported(h) || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return nullptr;
  const int rows = std::abs(h.biHeight);
  const std::int64_t rowBytes = dibRowBytes(h.biBitCount, h.biWidth);
  // The pixel count is checked before Bitmap::create allocates anything.
  if (rowBytes < 0 || std::int64_t(h.biWidth) * rows > kMaxBitmapPixels) return nullptr;
  // Dividing instead of multiplying rows by rowBytes cannot overflow; rowBytes is positive here
  // because width and depth are.
  if (std::int64_t(bits.size()) / rowBytes < rows) return nullptr;
  HBITMAP bitmap = Bitmap::create(h.biWidth, rows);
  if (!bitmap) return nullptr;
  for (int r = 0; r < rows; ++r) {
    // For a positive height, stored row 0 is the bottom screen row.
    const int screenRow = h.biHeight > 0 ? rows - 1 - r : r;
    decodeRow(info, bits.data() + std::size_t(r) * std::size_t(rowBytes), bitmap->row(screenRow), h.biWidth);
  }
  return bitmap;
}

int GetDIBits(HDC, const HBITMAP& bitmap, unsigned start, unsigned lines, std::span<std::uint8_t> bits,
              BITMAPINFO& info, unsigned usage) {
  if (!bitmap || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& h = info.bmiHeader;
  // An empty `bits` is a query: the header is reset to a bottom-up 32-bit description of the
  // bitmap and 1 is returned.
  if (bits.empty()) {
    h = BITMAPINFOHEADER{};
    h.biWidth = bitmap->width();
    h.biHeight = bitmap->height();
    h.biBitCount = 32;
    h.biSizeImage = std::uint32_t(bitmap->byteCount());
    return 1;
  }
  const int bpp = h.biBitCount;
  // Output is limited to 1, 24 and 32 bits, uncompressed.
  if ((bpp != 1 && bpp != 24 && bpp != 32) || h.biCompression != BI_RGB || h.biWidth <= 0) return 0;
  // Columns past the bitmap's width stay zero, from the memset below.
  const int width = std::min<int>(h.biWidth, bitmap->width());
  const std::int64_t rowBytes = dibRowBytes(bpp, h.biWidth);
  const std::int64_t height = bitmap->height();
  const std::int64_t first = start;
  // Lines are clipped to the bitmap's height; a start at or past the height gives 0.
  const std::int64_t last = std::min<std::int64_t>(first + lines, height);
  if (rowBytes < 0 || first >= last) return 0;
  if (std::int64_t(bits.size()) / rowBytes < last - first) return 0;
  // Only for 1 bit is the colour table replaced: entry 0 black, entry 1 white.
  if (bpp == 1) info.bmiColors = {0x00000000u, 0x00FFFFFFu};
  for (std::int64_t scan = first; scan < last; ++scan) {
    // A positive height counts scan lines from the bottom: with height 10, scan 0 reads screen row
    // 9.
    const int screenRow = int(h.biHeight > 0 ? height - 1 - scan : scan);
    const std::uint32_t* in = bitmap->row(screenRow);
    std::uint8_t* out = bits.data() + std::size_t((scan - first) * rowBytes);
    // Each row is zeroed first, so the padding and every 1-bit pixel that is not white stay 0.
    std::memset(out, 0, std::size_t(rowBytes));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = in[x];
      if (bpp == 32) {
        std::memcpy(out + 4 * x, &p, 4);
      } else if (bpp == 24) {
        out[3 * x] = std::uint8_t(p);
        out[3 * x + 1] = std::uint8_t(p >> 8);
        out[3 * x + 2] = std::uint8_t(p >> 16);
      } else if ((p & 0x00FFFFFFu) == 0x00FFFFFFu) {
        out[x / 8] |= std::uint8_t(0x80 >> (x % 8));
      }
    }
  }
  return int(last - first);
}

int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int srcX, int srcY, unsigned startScan,
                      unsigned lines, std::span<const std::uint8_t> bits, const BITMAPINFO& info, unsigned usage) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  if (!dc || usage != DIB_RGB_COLORS || h.biHeight == 0 || h.biHeight == INT32_MIN || lines == 0) return 0;
  const std::int64_t rows = std::abs(h.biHeight);
  // The band [startScan, startScan + lines) must lie within the whole block's rows.
  if (std::int64_t(startScan) + lines > rows) return 0;
  BITMAPINFO band = info;
  // The band is decoded as a block of `lines` rows with the same orientation as the whole block.
  band.bmiHeader.biHeight = h.biHeight > 0 ? int(lines) : -int(lines);
  HBITMAP block = CreateDIBitmap(dc, band, bits);
  if (!block) return 0;
  // The band's rows, as seen on the screen, start at this row of the whole block.
  const std::int64_t bandTop = h.biHeight > 0 ? rows - startScan - lines : startScan;
  // Continuing the example, srcY 15 and height 5 give a whole-block top of 100 − 15 − 5 = 80,
  // which is row 10 of the band.
  const std::int64_t top = sourceTop(h, int(rows), srcY, height) - bandTop;
  // The copy is always 1:1 with SRCCOPY and COLORONCOLOR, whatever stretch mode the context holds.
  stretchBitmap(dc->target(), x, y, width, height, *block, srcX, int(top), width, height, SRCCOPY, COLORONCOLOR);
  return int(lines);
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  std::span<const std::uint8_t> bits, const BITMAPINFO& info, unsigned usage, std::uint32_t rop) {
  if (!dc || usage != DIB_RGB_COLORS) return 0;
  HBITMAP block = CreateDIBitmap(dc, info, bits);
  if (!block) return 0;
  // The source rectangle is flipped against the whole decoded block.
  const int top = sourceTop(info.bmiHeader, block->height(), srcY, srcHeight);
  // This call uses the context's stretch mode, and a failed stretch answers 0.
  if (!stretchBitmap(dc->target(), x, y, width, height, *block, srcX, top, srcWidth, srcHeight, rop,
                     dc->stretchMode))
    return 0;
  // Success reports every row of the block, not only those drawn.
  return block->height();
}

}  // namespace platform
