// SPDX-License-Identifier: MIT
#include "imaging/clsBMPParser.h"

#include "imaging/BmpPixels.h"
#include "imaging/ImageLimits.h"
#include "imaging/Premultiply.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/mdlParsers.h"
#include "platform/Rounding.h"
#include "platform/drawing/Picture.h"

#include <cmath>
#include <cstring>

using imaging::ImageKind;
using mdlParsers::ByteWindow;

// A scan stops early only after a pixel with nonzero alpha, so the all-transparent test that
// follows still sees every pixel when it matters. A 32-bit image with every alpha at 0 is treated
// as opaque. A straight pixel (200,10,10,128) premultiplies to (100,5,5,128).
void clsBMPParser::AnalyseAlpha(cls32bppDIB& cHost) {
  std::uint8_t* px = cHost.BitsPointer();
  const std::int64_t count = std::int64_t(cHost.Width()) * cHost.Height();
  // What the pixels read so far say of the alpha: every colour fits within its alpha
  // (premultiplied); a transparent pixel has colour (straight, unless every pixel is transparent);
  // a colour exceeds its alpha, or colour under alpha 0 meets opaque or translucent pixels
  // (straight, settled).
  enum class Evidence { Premultiplied, ColourUnderZeroAlpha, Straight };
  Evidence seen = Evidence::Premultiplied;
  std::int64_t zeros = 0;
  for (std::int64_t i = 0; i < count && seen != Evidence::Straight; ++i) {
    const std::uint8_t* p = px + 4 * i;
    const int a = p[3];
    if (a == 0) {
      ++zeros;
      if (seen == Evidence::Premultiplied && (p[0] || p[1] || p[2])) seen = Evidence::ColourUnderZeroAlpha;
    } else if (a == 255) {
      if (seen == Evidence::ColourUnderZeroAlpha) seen = Evidence::Straight;
    } else if (seen == Evidence::ColourUnderZeroAlpha || p[0] > a || p[1] > a || p[2] > a) {
      seen = Evidence::Straight;
    }
  }
  if (zeros == count) {
    cHost.setImageType(ImageKind::Bitmap);
    cHost.setAlpha(false);
    return;
  }
  cHost.setAlpha(true);
  if (seen == Evidence::Premultiplied) {
    cHost.setImageType(ImageKind::PremultipliedBitmap);
    return;
  }
  cHost.setImageType(ImageKind::StraightAlphaBitmap);
  for (std::int64_t i = 0; i < count; ++i) imaging::premultiplyPixel(px + 4 * i);
}

bool clsBMPParser::LoadStream(const QByteArray& inStream, cls32bppDIB& cHost, int streamOffset, int streamLength) {
  namespace bmp = imaging::bmp;
  // A length of 0 or less asks for the array's full size as the window length.
  const ByteWindow w(inStream, streamOffset, streamLength > 0 ? streamLength : inStream.size());
  const std::optional<bmp::Header> h = bmp::readHeader(w);
  if (h) {
    if (h->width <= 0 || h->height == 0) return false;
    // A negative height marks rows stored top row first. Its absolute value is the row count.
    const std::int64_t rows = std::abs(std::int64_t(h->height));
    if (!imaging::imageSizeAllowed(h->width, rows)) return false;
    // A file shorter than its headers declare is not decoded at all: no reader may fill pixels
    // from memory that the file did not describe.
    const std::int64_t declared = bmp::pixelBlockBytes(*h);
    if (declared < 0 || !w.has(h->pixelsAt, declared)) return false;
    // At 32 bits a row is the width × 4 bytes with no padding, matching the DIB's scan width. A
    // bottom-up file is therefore copied in one step, while a top-down one is copied row by row in
    // reverse: with 3 rows, file row 0 becomes DIB row 2.
    if (h->bitCount == 32 && h->compression == bmp::kRgb && !h->core()) {
      const std::int64_t row = mdlParsers::RowByteSize(h->bitCount, h->width);
      if (!cHost.initializeForOverwrite(h->width, int(rows))) return false;
      const std::uint8_t* src = w.data() + h->pixelsAt;
      if (h->height > 0) {
        std::memcpy(cHost.BitsPointer(), src, std::size_t(row * rows));
      } else {
        for (std::int64_t r = 0; r < rows; ++r)
          std::memcpy(cHost.BitsPointer() + (rows - 1 - r) * row, src + r * row, std::size_t(row));
      }
      AnalyseAlpha(cHost);
      return true;
    }
    // Other layouts the kit decodes itself carry no alpha.
    if (bmp::decodedByKit(*h)) {
      if (!bmp::decode(w, *h, cHost)) return false;
      cHost.setImageType(ImageKind::Bitmap);
      cHost.setAlpha(false);
      return true;
    }
  }
  // Reached when there was no header, or when the kit decodes none of the layout. The header's bit
  // count, when one was read, still lets a 32-bit picture have its alpha analysed.
  const platform::HPICTURE picture = mdlParsers::PictureFromBytes(inStream, w.offset(), w.size());
  return picture && ConvertstdPicTo32bpp(picture, cHost, h ? h->bitCount : 0);
}

bool clsBMPParser::ConvertstdPicTo32bpp(const platform::HPICTURE& stdPic, cls32bppDIB& cHost, int bitCount) {
  if (!stdPic || stdPic->Type() == platform::PICTYPE_NONE) return false;
  // Himetric to twips, then to pixels: with 15 twips per pixel, 2540 himetric is 1440 twips, or 96
  // pixels.
  const auto toPixels = [](int himetric) {
    return platform::roundEven(himetric * 1440.0 / 2540.0 / platform::kScreenTwipsPerPixel);
  };
  const int width = toPixels(stdPic->Width()), height = toPixels(stdPic->Height());
  if (!cHost.InitializeDIB(width, height)) return false;
  // The picture is drawn into the DIB while the DIB is selected into a DC, and it is deselected
  // straight after.
  platform::HDC dc = cHost.LoadDIBinDC(true);
  stdPic->Render(dc, 0, 0, width, height);
  cHost.LoadDIBinDC(false);
  if (bitCount == 0) {
    platform::BITMAP info;
    if (stdPic->bitmapHandle() && platform::GetObject(stdPic->bitmapHandle(), info)) bitCount = info.bmBitsPixel;
  }
  // Only 32-bit sources can carry alpha. Lower depths are marked as opaque bitmaps.
  if (bitCount == 32) {
    AnalyseAlpha(cHost);
  } else {
    cHost.setImageType(ImageKind::Bitmap);
    cHost.setAlpha(false);
  }
  return true;
}
