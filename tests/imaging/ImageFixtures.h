// SPDX-License-Identifier: MIT
#pragma once
// Builds small BMP, GIF and icon files byte by byte, for tests and the fuzz seed corpus.
#include <QByteArray>

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace suite::test {

void le16(QByteArray& b, int v);
void le32(QByteArray& b, std::int64_t v);

// A 40-byte BITMAPINFOHEADER.
QByteArray infoHeader(int w, int h, int bits, std::uint32_t compression = 0, std::uint32_t imageSize = 0);
// A BMP file: file header, info header, then `table` (palette entries or bit-field masks) and the
// pixel bytes, which begin right after the table.
QByteArray bmpFile(int w, int h, int bits, std::uint32_t compression, const std::vector<std::uint32_t>& table,
                   const QByteArray& pixels);
// A 32-bit BMP file of one colour (blue, green, red, alpha).
QByteArray bmp32(int w, int h, std::array<std::uint8_t, 4> px);
// Uncompressed BMPs at 1, 4, 8, 16 and 24 bits, and bit fields at 16 and 32 bits, with a pattern
// of colours; RLE8 and RLE4 files of the same pattern.
QByteArray bmpPattern(int w, int h, int bits);
QByteArray bmpBitFields(int w, int h, int bits);
QByteArray bmpRle(int w, int h, int bits);

// GIF pieces: image data for 8-bit indices, a graphic control extension, an image, and a file
// with a 4-colour global table (red, green, blue, white).
QByteArray lzwData(const std::vector<std::uint8_t>& indices);
QByteArray gce(int transparent);
QByteArray gifImage(int left, int top, int w, int h, const std::vector<std::uint8_t>& indices);
QByteArray gif(int screenW, int screenH, const QByteArray& body);

// An icon or cursor file from entries of (width, height, bits, image data).
QByteArray iconFile(int type, const std::vector<std::tuple<int, int, int, QByteArray>>& entries);
// A 32-bit entry of one colour (blue 10, green 20, red 30) with alpha, or a 4-bit entry whose
// left column is masked out.
QByteArray entry32(int size, std::uint8_t alpha);
QByteArray entry4(int size);

}  // namespace suite::test
