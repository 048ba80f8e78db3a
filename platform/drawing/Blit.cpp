// SPDX-License-Identifier: MIT
#include "Blit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Returns nullopt for an operation not listed. stretchBitmap probes with 0, 0 before drawing, so
// the later dereferences always find a value.
std::optional<std::uint32_t> combine(std::uint32_t rop, std::uint32_t s, std::uint32_t d) {
  switch (rop) {
    case SRCCOPY: return s;
    case SRCPAINT: return s | d;
    case SRCAND: return s & d;
    case SRCINVERT: return s ^ d;
    case NOTSRCCOPY: return ~s;
    case DSTINVERT: return ~d;
    case BLACKNESS: return 0u;
    case WHITENESS: return 0x00FFFFFFu;
    default: return std::nullopt;
  }
}

// Rounds to nearest. 382 gives 509 / 255 = 1, 383 gives 510 / 255 = 2.
std::uint32_t div255(std::uint32_t v) { return (v + 127) / 255; }

// One axis of a stretch: destination index -> nearest source index (or -1 outside the source).
struct Axis {
  int destStart = 0;
  int destLength = 0;
  int srcStart = 0;
  int srcLength = 0;
  bool mirrored = false;

  // Example: d = 10, dl = −4 becomes d = 7, dl = 4, covering 7 to 10, mirrored. A negative extent
  // on both sides mirrors twice, so the copy is not mirrored.
  Axis(int d, int dl, int s, int sl) {
    // A negative extent runs leftward (upward) from its start pixel, which it includes.
    if (dl < 0) {
      d += dl + 1;
      dl = -dl;
      mirrored = !mirrored;
    }
    if (sl < 0) {
      s += sl + 1;
      sl = -sl;
      mirrored = !mirrored;
    }
    destStart = d;
    destLength = dl;
    srcStart = s;
    srcLength = sl;
  }
  bool empty() const { return destLength == 0 || srcLength == 0; }
  std::int64_t unit(int i) const { return mirrored ? destLength - 1 - i : i; }
  // Takes the source pixel under the centre of destination pixel i, (i + 0.5) × srcLength /
  // destLength, in integers. With srcLength 3 and destLength 2, i = 0 gives 3 / 4 = 0 and i = 1
  // gives 9 / 4 = 2.
  int nearest(int i) const {
    return srcStart + int(((2 * unit(i) + 1) * std::int64_t(srcLength)) / (2 * std::int64_t(destLength)));
  }
  // The source interval [from, to) in source pixels covered by destination index i.
  std::pair<double, double> covered(int i) const {
    const double scale = double(srcLength) / destLength;
    const double u = double(unit(i));
    return {srcStart + u * scale, srcStart + (u + 1) * scale};
  }
};

// Each source pixel is weighted by how much of it the destination pixel covers. Pixels outside the
// source are skipped and left out of total, so at an edge only existing pixels are averaged.
std::uint32_t averageArea(const Bitmap& src, const Axis& ax, const Axis& ay, int i, int j, bool& inside) {
  auto [x0, x1] = ax.covered(i);
  auto [y0, y1] = ay.covered(j);
  double sum[4] = {0, 0, 0, 0};
  double total = 0;
  for (int sy = int(std::floor(y0)); sy < int(std::ceil(y1)); ++sy) {
    const double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
    for (int sx = int(std::floor(x0)); sx < int(std::ceil(x1)); ++sx) {
      if (!src.contains(sx, sy)) continue;
      const double w = wy * (std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
      const std::uint32_t p = src.pixel(sx, sy);
      // All four bytes, alpha included, are averaged on their own.
      for (int c = 0; c < 4; ++c) sum[c] += w * ((p >> (8 * c)) & 0xFF);
      total += w;
    }
  }
  inside = total > 0;
  if (!inside) return 0;
  std::uint32_t result = 0;
  for (int c = 0; c < 4; ++c)
    result |= std::uint32_t(std::min(255.0, std::floor(sum[c] / total + 0.5))) << (8 * c);
  return result;
}

// Visits every destination pixel of the stretch that lies on the destination bitmap and maps onto
// the source bitmap, with the source pixel (nearest, or averaged in HALFTONE).
template <typename Visit>
void forEachMapped(Bitmap& dst, const Bitmap& src, const Axis& ax, const Axis& ay, bool halftone, Visit visit) {
  if (ax.empty() || ay.empty()) return;
  // Clips the stretch to the destination bitmap. With destStart −3, destLength 10 and a bitmap 5
  // wide, i0 = 3 and i1 = 8, so bitmap columns 0 to 4 are visited.
  const int i0 = std::max(0, -ax.destStart), i1 = std::min(ax.destLength, dst.width() - ax.destStart);
  const int j0 = std::max(0, -ay.destStart), j1 = std::min(ay.destLength, dst.height() - ay.destStart);
  std::vector<int> columns;
  // Source columns are worked out once and used for every row, indexed by i − i0.
  for (int i = std::max(i0, 0); i < i1; ++i) columns.push_back(ax.nearest(i));
  for (int j = j0; j < j1; ++j) {
    const int sy = ay.nearest(j);
    std::uint32_t* out = dst.row(ay.destStart + j);
    for (int i = i0; i < i1; ++i) {
      std::uint32_t s;
      if (halftone) {
        bool inside = false;
        s = averageArea(src, ax, ay, i, j, inside);
        if (!inside) continue;
      } else {
        const int sx = columns[std::size_t(i - i0)];
        // A destination pixel whose source lies outside the source bitmap is left as it is.
        if (!src.contains(sx, sy)) continue;
        s = src.pixel(sx, sy);
      }
      visit(out[ax.destStart + i], s);
    }
  }
}

bool validContexts(HDC dst, HDC src) { return dst && src; }

// The first device pixel of an extent that starts at logical pixel `start`: a negative extent
// runs back from its start pixel, which it includes, so it starts at that pixel's last device pixel.
int deviceStart(int start, int extent, int scale) { return start * scale + (extent < 0 ? scale - 1 : 0); }

// An axis of a copy given in the logical pixels of both bitmaps, laid out in their device pixels.
Axis deviceAxis(int d, int dl, int dstScale, int s, int sl, int srcScale) {
  // Example at scale 2: x = 5, width −3 gives start 11 and extent −6. Axis turns this into device
  // pixels 6 to 11, which are logical pixels 3 to 5, or x + width + 1 to x.
  return Axis(deviceStart(d, dl, dstScale), dl * dstScale, deviceStart(s, sl, srcScale), sl * srcScale);
}

}  // namespace

bool stretchBitmap(Bitmap& dst, int x, int y, int width, int height, const Bitmap& src, int srcX, int srcY,
                   int srcWidth, int srcHeight, std::uint32_t rop, int stretchMode) {
  // An unknown operation fails before any pixel is touched.
  if (!combine(rop, 0, 0)) return false;
  const Axis ax = deviceAxis(x, width, dst.scale(), srcX, srcWidth, src.scale());
  const Axis ay = deviceAxis(y, height, dst.scale(), srcY, srcHeight, src.scale());
  // Averaging is used only when the device sizes differ; an equal-size copy takes each pixel
  // directly.
  const bool halftone = stretchMode == HALFTONE && (ax.srcLength != ax.destLength || ay.srcLength != ay.destLength);
  forEachMapped(dst, src, ax, ay, halftone, [rop](std::uint32_t& d, std::uint32_t s) { d = *combine(rop, s, d); });
  return true;
}

bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, std::uint32_t rop) {
  if (!dst) return false;
  // These operations are handled before the source is checked, so a null source context is
  // accepted for them.
  if (rop == DSTINVERT || rop == BLACKNESS || rop == WHITENESS) {
    // No source: the operation applies to the destination rectangle alone.
    Bitmap& bmp = dst->target();
    // deviceArea clips to the bitmap; a negative width or height leaves right below left, or
    // bottom above top, so nothing is changed.
    const RECT area = bmp.deviceArea({x, y, x + width, y + height});
    for (int j = area.top; j < area.bottom; ++j)
      for (int i = area.left; i < area.right; ++i) bmp.row(j)[i] = *combine(rop, 0, bmp.row(j)[i]);
    return true;
  }
  // Unlike StretchBlt, BitBlt refuses negative extents, so it never mirrors.
  if (!validContexts(dst, src) || width < 0 || height < 0) return false;
  // A copy within one bitmap reads from a snapshot so that overlapping areas come out right.
  if (dst->bitmap == src->bitmap) {
    const Bitmap& from = src->target();
    // The snapshot keeps the source's scale, so its memory has the same layout and is copied byte
    // for byte.
    HBITMAP copy = Bitmap::create(from.logicalWidth(), from.logicalHeight(), from.scale());
    if (!copy) return false;
    std::copy(from.bits(), from.bits() + from.byteCount(), copy->bits());
    return stretchBitmap(dst->target(), x, y, width, height, *copy, srcX, srcY, width, height, rop, COLORONCOLOR);
  }
  return stretchBitmap(dst->target(), x, y, width, height, src->target(), srcX, srcY, width, height, rop,
                       COLORONCOLOR);
}

bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, std::uint32_t rop) {
  if (!validContexts(dst, src)) return false;
  // The stretch mode is the destination context's.
  return stretchBitmap(dst->target(), x, y, width, height, src->target(), srcX, srcY, srcWidth, srcHeight, rop,
                       dst->stretchMode);
}

bool AlphaBlend(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, BLENDFUNCTION blend) {
  if (!validContexts(dst, src) || blend.BlendOp != AC_SRC_OVER) return false;
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
  const Bitmap& from = src->target();
  // The bounds are checked in the source's logical pixels, with the sums in 64 bits so that a
  // large width cannot wrap around.
  if (srcX < 0 || srcY < 0 || std::int64_t(srcX) + srcWidth > from.logicalWidth() ||
      std::int64_t(srcY) + srcHeight > from.logicalHeight())
    return false;
  const std::uint32_t ca = blend.SourceConstantAlpha;
  const bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
  Bitmap& to = dst->target();
  forEachMapped(to, from, deviceAxis(x, width, to.scale(), srcX, srcWidth, from.scale()),
                deviceAxis(y, height, to.scale(), srcY, srcHeight, from.scale()), false,
                [ca, perPixel](std::uint32_t& d, std::uint32_t s) {
                  std::uint32_t out = 0;
                  // Example with s = 200, d = 100 and ca = 128: 200 × 128 + 100 × 127 = 38300, and
                  // div255 gives 150.
                  if (!perPixel) {
                    for (int c = 0; c < 32; c += 8)
                      out |= div255(((s >> c) & 0xFF) * ca + ((d >> c) & 0xFF) * (255 - ca)) << c;
                  } else {
                    std::uint32_t scaled = 0;
                    for (int c = 0; c < 32; c += 8)
                      scaled |= (ca == 255 ? (s >> c) & 0xFF : div255(((s >> c) & 0xFF) * ca)) << c;
                    // The destination keeps the share left over by the scaled source alpha.
                    const std::uint32_t keep = 255 - (scaled >> 24);
                    for (int c = 0; c < 32; c += 8)
                      out |= std::min<std::uint32_t>(255, ((scaled >> c) & 0xFF) + div255(((d >> c) & 0xFF) * keep))
                             << c;
                  }
                  d = out;
                });
  return true;
}

bool TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                    int srcHeight, COLORREF transparent) {
  if (!validContexts(dst, src) || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
  const std::uint32_t key = pixelOf(transparent);
  Bitmap& to = dst->target();
  const Bitmap& from = src->target();
  forEachMapped(to, from, deviceAxis(x, width, to.scale(), srcX, srcWidth, from.scale()),
                deviceAxis(y, height, to.scale(), srcY, srcHeight, from.scale()), false,
                [key](std::uint32_t& d, std::uint32_t s) {
                  // The alpha byte is left out of the comparison; matching source pixels leave the
                  // destination unchanged.
                  if ((s & 0x00FFFFFFu) != key) d = s;
                });
  return true;
}

}  // namespace platform
