#include "imaging/clsBMPParser.h"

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

namespace {

enum Compression : std::uint32_t { kRgb = 0, kBitFields = 3, kAlphaBitFields = 6 };

// The pixel bytes the headers declare after the pixel offset: whole padded rows for uncompressed
// and bit-field bitmaps, the stored image size for compressed ones; -1 when rows of that width
// cannot exist.
std::int64_t declaredPixelBytes(std::uint32_t compression, int bitCount, std::int32_t width, std::int64_t rows,
                                std::uint32_t imageSize) {
  if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) return imageSize;
  const std::int64_t row = mdlParsers::RowByteSize(bitCount, width);
  return row < 0 ? -1 : row * rows;
}

}  // namespace

bool clsBMPParser::LoadStream(const QByteArray& inStream, cls32bppDIB& cHost, int streamOffset, int streamLength) {
  const ByteWindow w(inStream, streamOffset, streamLength > 0 ? streamLength : inStream.size());
  int bitCount = 0;
  if (w.has(0, 2) && w.data()[0] == 'B' && w.data()[1] == 'M') {
    const auto width = w.u32(18), height = w.u32(22), bits = w.u32(28) /* low word */, pixels = w.u32(10),
               compression = w.u32(30), imageSize = w.u32(34);
    if (width && height && bits && pixels && compression && imageSize) {
      const std::int32_t wd = std::int32_t(*width), ht = std::int32_t(*height);
      if (wd <= 0 || ht == 0) return false;
      bitCount = int(*bits & 0xFFFF);
      const std::int64_t absHeight = std::abs(std::int64_t(ht));
      if (!imaging::imageSizeAllowed(wd, absHeight)) return false;
      // A file shorter than its headers declare is not decoded at all: no reader may fill pixels
      // from memory that the file did not describe.
      const std::int64_t declared = declaredPixelBytes(*compression, bitCount, wd, absHeight, *imageSize);
      if (declared < 0 || !w.has(*pixels, declared)) return false;
      if (bitCount == 32 && *compression == kRgb) {
        const std::int64_t row = mdlParsers::RowByteSize(bitCount, wd);
        if (!cHost.InitializeDIB(wd, int(absHeight))) return false;
        const std::uint8_t* src = w.data() + *pixels;
        if (ht > 0) {
          std::memcpy(cHost.BitsPointer(), src, std::size_t(row * absHeight));
        } else {
          for (std::int64_t r = 0; r < absHeight; ++r)
            std::memcpy(cHost.BitsPointer() + (absHeight - 1 - r) * row, src + r * row, std::size_t(row));
        }
        AnalyseAlpha(cHost);
        return true;
      }
    }
  }
  const platform::HPICTURE picture = mdlParsers::PictureFromBytes(inStream, w.offset(), w.size());
  return picture && ConvertstdPicTo32bpp(picture, cHost, bitCount);
}

bool clsBMPParser::ConvertstdPicTo32bpp(const platform::HPICTURE& stdPic, cls32bppDIB& cHost, int bitCount) {
  if (!stdPic || stdPic->Type() == platform::PICTYPE_NONE) return false;
  const auto toPixels = [](int himetric) {
    return platform::roundEven(himetric * 1440.0 / 2540.0 / platform::kScreenTwipsPerPixel);
  };
  const int width = toPixels(stdPic->Width()), height = toPixels(stdPic->Height());
  if (!cHost.InitializeDIB(width, height)) return false;
  platform::HDC dc = cHost.LoadDIBinDC(true);
  stdPic->Render(dc, 0, 0, width, height);
  cHost.LoadDIBinDC(false);
  if (bitCount == 0) {
    platform::BITMAP info;
    if (stdPic->bitmapHandle() && platform::GetObject(stdPic->bitmapHandle(), info)) bitCount = info.bmBitsPixel;
  }
  if (bitCount == 32) {
    AnalyseAlpha(cHost);
  } else {
    cHost.setImageType(ImageKind::Bitmap);
    cHost.setAlpha(false);
  }
  return true;
}
