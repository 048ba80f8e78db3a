#include "Picture.h"

#include "Blit.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <cmath>

namespace platform {

int pixelsToHimetric(int pixels) { return int(std::lround(pixels * 2540.0 / kScreenDpi)); }
int himetricToPixels(int himetric) { return int(std::lround(himetric * double(kScreenDpi) / 2540.0)); }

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

}  // namespace

HPICTURE PictureFromBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format();
  const QSize size = reader.size();
  if (size.isValid() && std::int64_t(size.width()) * size.height() > kMaxBitmapPixels) return nullptr;
  const QImage image = reader.read();
  if (image.isNull() || std::int64_t(image.width()) * image.height() > kMaxBitmapPixels) return nullptr;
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
