// SPDX-License-Identifier: MIT
#include "Picture.h"

#include "Blit.h"
#include "DibBits.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace platform {

int pixelsToHimetric(int pixels) { return int(std::lround(pixels * 2540.0 / kScreenDpi)); }

HPICTURE Picture::fromBitmap(HBITMAP bitmap) {
  if (!bitmap) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->type_ = PICTYPE_BITMAP;
  picture->bitmap_ = std::move(bitmap);
  return picture;
}

HPICTURE Picture::fromIcon(HICON icon) {
  if (!icon) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->type_ = PICTYPE_ICON;
  picture->icon_ = std::move(icon);
  return picture;
}

int Picture::pixelWidth() const { return bitmap_ ? bitmap_->width() : icon_ ? icon_->width() : 0; }
int Picture::pixelHeight() const { return bitmap_ ? bitmap_->height() : icon_ ? icon_->height() : 0; }
int Picture::Width() const { return pixelsToHimetric(pixelWidth()); }
int Picture::Height() const { return pixelsToHimetric(pixelHeight()); }

bool Picture::Render(HDC dc, int x, int y, int cx, int cy) const {
  if (!dc) return false;
  if (bitmap_)
    return stretchBitmap(dc->target(), x, y, cx, cy, *bitmap_, 0, 0, bitmap_->width(), bitmap_->height(), SRCCOPY,
                         COLORONCOLOR);
  if (icon_) return DrawIconEx(dc, x, y, icon_, cx, cy, DI_NORMAL);
  return false;
}

namespace {

HBITMAP bitmapFromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  HBITMAP bitmap = Bitmap::create(image.width(), image.height());
  if (!bitmap) return nullptr;
  const bool alpha = source.hasAlphaChannel();
  for (int y = 0; y < image.height(); ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::uint32_t* out = bitmap->row(y);
    for (int x = 0; x < image.width(); ++x) out[x] = alpha ? in[x] : (in[x] & 0x00FFFFFFu);
  }
  return bitmap;
}

HICON iconFromImage(const QImage& source, bool isIcon) {
  HBITMAP colour = bitmapFromImage(source);
  if (!colour) return nullptr;
  HBITMAP mask = Bitmap::create(colour->width(), colour->height());
  if (!mask) return nullptr;
  const bool alpha = source.hasAlphaChannel();
  for (int y = 0; y < colour->height(); ++y)
    for (int x = 0; x < colour->width(); ++x) {
      std::uint32_t& p = colour->row(y)[x];
      if (alpha && (p >> 24) == 0) {
        mask->row(y)[x] = 0x00FFFFFFu;
        p = 0;
      }
    }
  ICONINFO info;
  info.fIcon = isIcon;
  info.hbmColor = std::move(colour);
  info.hbmMask = std::move(mask);
  return CreateIconIndirect(info);
}

// What the first image of a GIF uses: its colour table and transparent index. Stops quietly at
// the end of the data.
struct GifTable {
  std::vector<std::uint8_t> colours;
  int transparent = -1;
};

GifTable gifTableOf(std::span<const std::uint8_t> d) {
  GifTable table;
  if (d.size() < 13) return table;
  std::size_t pos = 13;
  auto tableSize = [](std::uint8_t flags) { return std::size_t(3) << ((flags & 7) + 1); };
  if ((d[10] & 0x80) && pos + tableSize(d[10]) <= d.size())
    table.colours.assign(d.begin() + 13, d.begin() + 13 + std::ptrdiff_t(tableSize(d[10])));
  if (d[10] & 0x80) pos += tableSize(d[10]);
  while (pos < d.size()) {
    const std::uint8_t block = d[pos];
    if (block == 0x21 && pos + 1 < d.size()) {
      const std::uint8_t label = d[pos + 1];
      pos += 2;
      if (label == 0xF9 && pos + 5 <= d.size() && (d[pos + 1] & 1)) table.transparent = d[pos + 4];
      while (pos < d.size() && d[pos] != 0) pos += std::size_t(d[pos]) + 1;
      ++pos;
    } else if (block == 0x2C && pos + 10 <= d.size()) {
      const std::uint8_t flags = d[pos + 9];
      if ((flags & 0x80) && pos + 10 + tableSize(flags) <= d.size())
        table.colours.assign(d.begin() + std::ptrdiff_t(pos + 10),
                             d.begin() + std::ptrdiff_t(pos + 10 + tableSize(flags)));
      break;
    } else if (block == 0) {
      ++pos;
    } else {
      break;
    }
  }
  return table;
}

// Indices of the decoded pixels, found by their colour in the table (the first entry of that
// colour); transparent pixels give the transparent index.
IndexedPixels indexGif(const QImage& image, const GifTable& table) {
  IndexedPixels out;
  out.width = image.width();
  out.height = image.height();
  out.colorTable = table.colours;
  QHash<std::uint32_t, std::uint8_t> lookup;
  for (std::size_t i = table.colours.size() / 3; i-- > 0;)
    lookup.insert((std::uint32_t(table.colours[3 * i]) << 16) | (std::uint32_t(table.colours[3 * i + 1]) << 8) |
                      table.colours[3 * i + 2],
                  std::uint8_t(i));
  const std::size_t stride = (std::size_t(out.width) + 3) & ~std::size_t(3);
  out.rows.assign(stride * std::size_t(out.height), 0);
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
    std::uint8_t* row = out.rows.data() + std::size_t(out.height - 1 - y) * stride;
    for (int x = 0; x < out.width; ++x) {
      if ((in[x] >> 24) == 0 && table.transparent >= 0)
        row[x] = std::uint8_t(table.transparent);
      else
        row[x] = lookup.value(in[x] & 0x00FFFFFFu, 0);
    }
  }
  return out;
}

// BMP files whose pixel block the drawing layer decodes itself (uncompressed at 1 to 24 bits, bit
// fields at 16): every pixel then comes from the file, 5-bit channels reach 255, and a block
// shorter than its header declares is refused. Nothing for other BMPs (32 bits, whose fourth byte
// or alpha mask Qt's reader interprets, compressed and OS/2 ones) and other formats, which go to
// Qt's readers.
std::optional<HPICTURE> bmpPicture(std::span<const std::uint8_t> d, std::int64_t maxPixels) {
  constexpr std::size_t kInfoAt = 14;
  if (d.size() < kInfoAt + 40 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
  auto u16 = [&](std::size_t at) { return std::uint32_t(d[at]) | (std::uint32_t(d[at + 1]) << 8); };
  auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
  const std::uint32_t headerSize = u32(kInfoAt);
  if (headerSize < 40 || headerSize > 124) return std::nullopt;  // OS/2 and unknown headers
  BITMAPINFO info;
  BITMAPINFOHEADER& h = info.bmiHeader;
  h.biWidth = std::int32_t(u32(kInfoAt + 4));
  h.biHeight = std::int32_t(u32(kInfoAt + 8));
  h.biBitCount = std::uint16_t(u16(kInfoAt + 14));
  h.biCompression = u32(kInfoAt + 16);
  const std::uint32_t paletteUsed = u32(kInfoAt + 32);
  const bool described = (h.biCompression == BI_RGB && (h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8 ||
                                                          h.biBitCount == 16 || h.biBitCount == 24)) ||
                         (h.biCompression == BI_BITFIELDS && h.biBitCount == 16);
  if (!described) return std::nullopt;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN) return HPICTURE();
  const std::int64_t rows = std::abs(std::int64_t(h.biHeight));
  if (std::int64_t(h.biWidth) * rows > maxPixels) return HPICTURE();
  if (h.biBitCount <= 8) {
    const std::uint32_t entries = paletteUsed && paletteUsed < (1u << h.biBitCount) ? paletteUsed : 1u << h.biBitCount;
    const std::size_t at = kInfoAt + headerSize;
    if (at + 4 * std::size_t(entries) > d.size()) return HPICTURE();
    for (std::uint32_t i = 0; i < entries; ++i) info.bmiColors.push_back(u32(at + 4 * i));
  } else if (h.biCompression == BI_BITFIELDS) {
    // The masks follow a 40-byte header and lie inside the larger ones, at the same place.
    if (kInfoAt + 52 > d.size()) return HPICTURE();
    for (int i = 0; i < 3; ++i) info.bmiColors.push_back(u32(kInfoAt + 40 + 4 * std::size_t(i)));
  }
  const std::uint32_t pixelsAt = u32(10);
  const std::int64_t rowBytes = dibRowBytes(h.biBitCount, h.biWidth);
  if (rowBytes < 0 || pixelsAt > d.size() || std::int64_t(d.size() - pixelsAt) / rowBytes < rows) return HPICTURE();
  return Picture::fromBitmap(CreateDIBitmap(nullptr, info, d.subspan(pixelsAt)));
}

// Qt's readers refuse an image whose memory passes Qt's own allocation cap (128 MB unless set).
// The cap is set from the caller's pixel limit at 8 bytes a pixel, the widest format that Qt's
// readers decode into, so that the pixel limit alone decides. Images are read on the user-interface
// thread only, so setting Qt's process-wide cap here races with no other reader.
void capQtAllocations(std::int64_t maxPixels) {
  constexpr std::int64_t kWidestPixelBytes = 8;
  constexpr std::int64_t kMegabyte = std::int64_t(1) << 20;
  const std::int64_t megabytes = (maxPixels * kWidestPixelBytes + kMegabyte - 1) / kMegabyte;
  QImageReader::setAllocationLimit(int(std::clamp<std::int64_t>(megabytes, 1, INT_MAX)));
}

// Reads the image into pixel memory that starts cleared, so that a reader which stops early
// (a short or damaged file) leaves zeros rather than whatever the memory held before. Null when
// the declared size passes `maxPixels`.
QImage readCleared(QImageReader& reader, std::int64_t maxPixels) {
  const QSize size = reader.size();
  QImage image;
  if (size.isValid()) {
    if (std::int64_t(size.width()) * size.height() > maxPixels) return {};
    const QImage::Format format = reader.imageFormat();
    if (format != QImage::Format_Invalid) {
      image = QImage(size, format);
      if (image.isNull()) return {};
      image.fill(0);
    }
  }
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace

HPICTURE PictureFromBytes(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
  if (bytes.empty()) return nullptr;
  maxPixels = std::min(maxPixels, kMaxBitmapPixels);
  if (const std::optional<HPICTURE> bmp = bmpPicture(bytes, maxPixels)) return *bmp;
  QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  capQtAllocations(maxPixels);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();
  const QImage image = readCleared(reader, maxPixels);
  if (image.isNull() || std::int64_t(image.width()) * image.height() > maxPixels) return nullptr;
  if (format == "ico" || format == "cur") return Picture::fromIcon(iconFromImage(image, format == "ico"));
  HPICTURE picture = Picture::fromBitmap(bitmapFromImage(image));
  if (picture && format == "gif") picture->setIndexed(indexGif(image, gifTableOf(bytes)));
  return picture;
}

QByteArray LoadResData(int id, const QString& type) {
  QFile file(QStringLiteral(":/resources/%1/%2").arg(type.toUpper()).arg(id));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

HPICTURE LoadResPicture(int id, int kind) {
  static const char* const kinds[] = {"BITMAP", "ICON", "CURSOR"};
  if (kind < 0 || kind > 2) return nullptr;
  const QByteArray data = LoadResData(id, QString::fromLatin1(kinds[kind]));
  return PictureFromBytes({reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())});
}

}  // namespace platform
