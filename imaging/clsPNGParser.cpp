// SPDX-License-Identifier: MIT
#include "imaging/clsPNGParser.h"

#include "imaging/PngDecoder.h"
#include "imaging/PngFormat.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/mdlParsers.h"
#include "platform/FileSystem.h"

#include <zlib.h>

namespace {

using mdlParsers::appendBe32;
using imaging::png::ColorType;

// Writes the big-endian body length, then the type and body, then a CRC-32 over the type and body
// only, computed from the bytes just appended.
void appendChunk(QByteArray& out, const char* type, const QByteArray& body) {
  appendBe32(out, std::uint32_t(body.size()));
  const qsizetype start = out.size();
  out.append(type, 4).append(body);
  const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + start);
  appendBe32(out, std::uint32_t(crc32(crc32(0, nullptr, 0), typed, uInt(body.size() + 4))));
}

// Rows of filter type None, top row first, with straight (unpremultiplied) colours.
QByteArray rawRows(const cls32bppDIB& dib) {
  const bool alpha = dib.Alpha();
  const int channels = alpha ? 4 : 3;
  QByteArray raw;
  raw.reserve(qsizetype(dib.Height()) * (qsizetype(dib.Width()) * channels + 1));
  for (int y = 0; y < dib.Height(); ++y) {
    raw.append(char(imaging::png::FilterType::None));
    // DIB rows run bottom row first, so PNG row y comes from memory row height − 1 − y.
    const std::uint8_t* px = dib.BitsPointer() + std::size_t(dib.Height() - 1 - y) * std::size_t(dib.ScanWidth());
    for (int x = 0; x < dib.Width(); ++x, px += 4) {
      const int a = px[3];
      // Un-premultiplies, rounding to nearest and clamping to 255: for a = 128 and c = 64, (16320
      // + 64) / 128 = 128. Opaque pixels, and all pixels of an image without alpha, pass
      // unchanged, and a = 0 gives 0.
      auto straight = [&](int c) { return !alpha || a == 255 ? c : a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a); };
      // DIB pixels are stored B, G, R, A, while PNG wants R, G, B, hence bytes 2, 1, 0.
      raw.append(char(straight(px[2]))).append(char(straight(px[1]))).append(char(straight(px[0])));
      if (alpha) raw.append(char(a));
    }
  }
  return raw;
}

QByteArray encodePng(const cls32bppDIB& dib) {
  const QByteArray raw = rawRows(dib);
  // compressBound is the largest output compress2 can give at level 6; the buffer is cut to the
  // actual size afterwards.
  uLongf packedSize = compressBound(uLong(raw.size()));
  QByteArray packed(qsizetype(packedSize), '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()),
                uLong(raw.size()), 6) != Z_OK)
    return {};
  packed.truncate(qsizetype(packedSize));
  QByteArray header;
  appendBe32(header, std::uint32_t(dib.Width()));
  appendBe32(header, std::uint32_t(dib.Height()));
  const ColorType type = dib.Alpha() ? ColorType::TruecolorAlpha : ColorType::Truecolor;
  header.append(char(8)).append(char(type)).append(3, '\0');  // 8 bits, no interlace
  QByteArray out(reinterpret_cast<const char*>(imaging::png::kSignature), sizeof imaging::png::kSignature);
  appendChunk(out, "IHDR", header);
  appendChunk(out, "IDAT", packed);
  appendChunk(out, "IEND", {});
  return out;
}

}  // namespace

bool clsPNGParser::LoadFile(const QString& Filename, cls32bppDIB& dibClass) {
  const std::optional<QByteArray> bytes = platform::readWholeFile(Filename);
  return bytes && LoadStream(*bytes, dibClass);
}

bool clsPNGParser::LoadStream(const QByteArray& Stream, cls32bppDIB& dibClass, int streamOffset, int streamLength) {
  const mdlParsers::ByteWindow w(Stream, streamOffset, streamLength > 0 ? streamLength : Stream.size());
  if (!imaging::png::startsWithSignature(w.data(), std::size_t(w.size()))) return false;
  imaging::decodePng(w.data(), std::size_t(w.size()), dibClass, useZlib_);
  return true;
}

bool clsPNGParser::SaveTo(const QString& Filename, QByteArray& outStream, const cls32bppDIB& cHost) {
  if (!cHost.handle()) return false;
  const QByteArray png = encodePng(cHost);
  if (png.isEmpty()) return false;
  // With an empty file name only outStream is written; otherwise outStream is left untouched.
  if (Filename.isEmpty()) {
    outStream = png;
    return true;
  }
  return platform::writeWholeFile(Filename, png);
}
