// SPDX-License-Identifier: MIT
#pragma once
// Copying pixels between drawing contexts: plain and stretched copies with raster operations,
// premultiplied alpha blending and copies that leave one colour out.
#include "DeviceContext.h"

#include <cstdint>

namespace platform {

// Raster operations: SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, DSTINVERT, BLACKNESS,
// WHITENESS; others fail. Bitwise operations work on all 32 bits of a pixel.
bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, std::uint32_t rop);

// A negative width or height on either side mirrors; a negative extent covers the pixels from
// its start coordinate back, start included (x + width + 1 to x). COLORONCOLOR (and the two monochrome modes)
// take the source pixel under each destination pixel's centre; HALFTONE averages the source area
// each destination pixel covers.
bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, std::uint32_t rop);

// Source-over blending of premultiplied pixels. Without AC_SRC_ALPHA every channel becomes
// (s × ca + d × (255 − ca)) / 255; with it the source is first scaled by ca (alpha included) and
// then d becomes s' + d × (255 − s'.alpha) / 255. Divisions by 255 are rounded. The source
// rectangle must lie inside the source bitmap; stretching takes the nearest source pixel.
bool AlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, BLENDFUNCTION blend);

// A stretched copy that leaves out source pixels of the colour `transparent`.
bool TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                    int srcHeight, COLORREF transparent);

// Copies between bitmaps, for callers that hold bitmaps rather than contexts.
bool stretchBitmap(Bitmap& dst, int x, int y, int width, int height, const Bitmap& src, int srcX, int srcY,
                   int srcWidth, int srcHeight, std::uint32_t rop, int stretchMode);

}  // namespace platform
