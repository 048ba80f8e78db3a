// SPDX-License-Identifier: MIT
#include "SeedCorpus.h"

#include "ImageFixtures.h"
#include "PngWriter.h"

namespace suite::test {
namespace {

// Fills a spec with a fixed sample ramp. There are w*h*channelsOf(colorType) samples, and each is
// (i*37+11) masked to the bit depth, so every value fits that depth. For depth 1 the first samples
// are 1, 0, 1 (11, 48 and 85 masked by 1).
PngSpec pngOf(int colorType, int depth, int interlace, int w, int h) {
  PngSpec s;
  s.colorType = colorType;
  s.depth = depth;
  s.interlace = interlace;
  s.width = w;
  s.height = h;
  const int maxSample = (1 << depth) - 1;
  for (int i = 0; i < w * h * channelsOf(colorType); ++i) s.samples.push_back(std::uint16_t((i * 37 + 11) & maxSample));
  // Palette seeds (type 3) get one three-byte entry for each possible index, which is 1 << depth
  // entries. Depth 4 gives 16 entries, or 48 bytes. The first byte wraps through uint8, so entry 7
  // starts with 280 & 255 = 24.
  if (colorType == 3)
    for (int i = 0; i < (1 << depth); ++i) s.palette.insert(s.palette.end(), {std::uint8_t(i * 40), 90, std::uint8_t(255 - i)});
  return s;
}

// Broken copies of a file: cut short, and with one byte changed near the middle.
void addBroken(std::vector<SeedFile>& out, const QString& reader, const QString& name, const QByteArray& bytes) {
  // Keeps the first two thirds, rounded down, so a 100-byte file becomes 66 bytes. SeedCorpusTest
  // skips loading any seed whose name has -cut or -flipped, so broken copies must keep these
  // suffixes.
  out.push_back({reader, name + QStringLiteral("-cut"), bytes.left(bytes.size() * 2 / 3)});
  QByteArray flipped = bytes;
  // XOR with 0x5A always changes the byte. For a 100-byte file it changes index 50.
  flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5A);
  out.push_back({reader, name + QStringLiteral("-flipped"), flipped});
}

void addPng(std::vector<SeedFile>& out) {
  // Each color type is paired with the depths listed for it, and each pair is built with and
  // without interlacing. That gives 15 pairs and 30 seeds of 7 by 5 pixels.
  const std::vector<std::pair<int, std::vector<int>>> depths = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  for (const auto& [type, list] : depths)
    for (int depth : list)
      for (int interlace : {0, 1}) {
        // Interlaced seeds get the -adam7 suffix, as in type3-depth4-adam7.png; the others are
        // named like type3-depth4.png.
        const QString name = QStringLiteral("type%1-depth%2%3.png").arg(type).arg(depth).arg(interlace ? "-adam7" : "");
        out.push_back({QStringLiteral("png"), name, buildPng(pngOf(type, depth, interlace, 7, 5))});
      }
  // An 8-bit type 2 image that also carries a tRNS chunk and extra gAMA and tEXt chunks, all set
  // through the spec's fields.
  PngSpec keyed = pngOf(2, 8, 0, 6, 4);
  keyed.trns = QByteArray("\0\x0B\0\x30\0\x55", 6);
  keyed.extraChunks = {{"gAMA", QByteArray("\0\0\xB1\x8F", 4)}, {"tEXt", "Comment\0seed"}};
  out.push_back({QStringLiteral("png"), QStringLiteral("rgb-key-gama.png"), buildPng(keyed)});
  PngSpec palette = pngOf(3, 4, 0, 9, 9);
  palette.trns = QByteArray("\x00\x80\xFF", 3);
  // idatChunkBytes is 16 here; the seed's name marks it as the split-IDAT case.
  palette.idatChunkBytes = 16;
  const QByteArray split = buildPng(palette);
  out.push_back({QStringLiteral("png"), QStringLiteral("palette-trns-split-idat.png"), split});
  addBroken(out, QStringLiteral("png"), QStringLiteral("palette-trns-split-idat.png"), split);
  // Only the broken copies of this interlaced RGBA image are added, as rgba-adam7.png-cut and
  // rgba-adam7.png-flipped. The valid file itself is not a seed.
  addBroken(out, QStringLiteral("png"), QStringLiteral("rgba-adam7.png"), buildPng(pngOf(6, 8, 1, 12, 10)));
}

void addGif(std::vector<SeedFile>& out) {
  std::vector<std::uint8_t> indices;
  // 48 indices for an 8 by 6 image, cycling through 0, 1, 2, 3.
  for (int i = 0; i < 48; ++i) indices.push_back(std::uint8_t(i % 4));
  const QByteArray plain = gif(8, 6, gifImage(0, 0, 8, 6, indices));
  const QByteArray transparent = gif(8, 6, gce(2) + gifImage(0, 0, 8, 6, indices));
  QByteArray lower = plain;
  // Overwrites the first six bytes with a lower-case signature, so the reader sees a signature
  // that differs only in case.
  lower.replace(0, 6, "gif89a");
  out.push_back({QStringLiteral("gif"), QStringLiteral("plain.gif"), plain});
  out.push_back({QStringLiteral("gif"), QStringLiteral("transparent.gif"), transparent});
  out.push_back({QStringLiteral("gif"), QStringLiteral("lower-case-signature.gif"), lower});
  // A 20 by 20 screen holding a 4 by 3 image at (5, 6) whose 12 indices are all 1. After it come
  // gce(0) and the 8 by 6 image at the origin.
  out.push_back({QStringLiteral("gif"), QStringLiteral("two-images-offset.gif"),
                 gif(20, 20, gifImage(5, 6, 4, 3, std::vector<std::uint8_t>(12, 1)) + gce(0) + gifImage(0, 0, 8, 6, indices))});
  addBroken(out, QStringLiteral("gif"), QStringLiteral("transparent.gif"), transparent);
}

void addIco(std::vector<SeedFile>& out) {
  // iconFile's first argument is 1 for the .ico seeds and 2 for the .cur ones. Each entry gives
  // width, height, bit count and data.
  const QByteArray two = iconFile(1, {{16, 16, 32, entry32(16, 255)}, {32, 32, 32, entry32(32, 128)}});
  out.push_back({QStringLiteral("ico"), QStringLiteral("two-32-bit-entries.ico"), two});
  out.push_back({QStringLiteral("ico"), QStringLiteral("masked-4-bit.ico"), iconFile(1, {{16, 16, 4, entry4(16)}})});
  out.push_back({QStringLiteral("ico"), QStringLiteral("cursor-32-bit.cur"), iconFile(2, {{16, 16, 32, entry32(16, 90)}})});
  out.push_back({QStringLiteral("ico"), QStringLiteral("cursor-4-bit.cur"), iconFile(2, {{8, 8, 4, entry4(8)}})});
  // An entry whose data is a whole PNG, with bit count 0, sized like the 12 by 10 image inside it.
  out.push_back({QStringLiteral("ico"), QStringLiteral("png-entry.ico"), iconFile(1, {{12, 10, 0, buildPng(pngOf(6, 8, 0, 12, 10))}})});
  addBroken(out, QStringLiteral("ico"), QStringLiteral("two-32-bit-entries.ico"), two);
}

void addBmp(std::vector<SeedFile>& out) {
  // The images are 13 pixels wide, so at 24 bits a row is 39 bytes, which BMP pads to 40. The
  // lower depths also give row lengths that need padding.
  for (int bits : {1, 4, 8, 16, 24})
    out.push_back({QStringLiteral("bmp"), QStringLiteral("%1-bit.bmp").arg(bits), bmpPattern(13, 7, bits)});
  for (int bits : {16, 32})
    out.push_back({QStringLiteral("bmp"), QStringLiteral("bit-fields-%1.bmp").arg(bits), bmpBitFields(13, 7, bits)});
  for (int bits : {4, 8}) out.push_back({QStringLiteral("bmp"), QStringLiteral("rle%1.bmp").arg(bits), bmpRle(13, 7, bits)});
  out.push_back({QStringLiteral("bmp"), QStringLiteral("32-bit-straight-alpha.bmp"), bmp32(9, 5, {200, 10, 10, 100})});
  // A negative height, which in BMP means the rows are stored top to bottom.
  out.push_back({QStringLiteral("bmp"), QStringLiteral("32-bit-top-down.bmp"), bmp32(9, -5, {50, 10, 10, 100})});
  addBroken(out, QStringLiteral("bmp"), QStringLiteral("24-bit.bmp"), bmpPattern(13, 7, 24));
  addBroken(out, QStringLiteral("bmp"), QStringLiteral("rle8.bmp"), bmpRle(13, 7, 8));
}

}  // namespace

// Collects every seed in png, gif, ico, bmp order. Names must stay unique within a reader, since
// each one becomes the file reader/name.
std::vector<SeedFile> seedCorpus() {
  std::vector<SeedFile> out;
  addPng(out);
  addGif(out);
  addIco(out);
  addBmp(out);
  return out;
}

}  // namespace suite::test
