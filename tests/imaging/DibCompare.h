// SPDX-License-Identifier: MIT
#pragma once
// Reads a DIB's pixels by position, and compares a DIB with an image decoded by Qt after
// premultiplying Qt's pixels the way the kit does (c × a / 255, fully transparent pixels all zero).
#include "imaging/cls32bppDIB.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace suite::test {

// The blue, green, red and alpha bytes of pixel (x, y), counted from the top row.
inline const std::uint8_t* dibPixel(const cls32bppDIB& dib, int x, int y) {
  return dib.BitsPointer() + std::size_t(dib.Height() - 1 - y) * std::size_t(dib.ScanWidth()) + 4 * std::size_t(x);
}

// Qt's decoding of `bytes`, into an image cleared first: Qt's PNG reader leaves the padding of
// rows below 8 bits a pixel unwritten, which its own conversions then read (memcheck reports it).
inline QImage qtDecode(const QByteArray& bytes) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QImage image(reader.size(), reader.imageFormat());
  image.fill(0);
  return reader.read(&image) ? image : QImage();
}

// Empty when equal, else a description of the first difference.
inline QString compareWithQt(const cls32bppDIB& dib, const QImage& decoded) {
  const QImage qt = decoded.convertToFormat(QImage::Format_ARGB32);
  if (dib.Width() != qt.width() || dib.Height() != qt.height())
    return QStringLiteral("size %1x%2 vs %3x%4").arg(dib.Width()).arg(dib.Height()).arg(qt.width()).arg(qt.height());
  for (int y = 0; y < qt.height(); ++y)
    for (int x = 0; x < qt.width(); ++x) {
      const QRgb q = qt.pixel(x, y);
      const int a = qAlpha(q);
      const std::uint8_t expect[4] = {std::uint8_t(qBlue(q) * a / 255), std::uint8_t(qGreen(q) * a / 255),
                                      std::uint8_t(qRed(q) * a / 255), std::uint8_t(a)};
      const std::uint8_t* ours = dibPixel(dib, x, y);
      for (int c = 0; c < 4; ++c)
        if (ours[c] != expect[c])
          return QStringLiteral("pixel %1,%2 channel %3: %4 vs Qt %5").arg(x).arg(y).arg(c).arg(ours[c]).arg(expect[c]);
    }
  return {};
}

}  // namespace suite::test
