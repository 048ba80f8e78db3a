// SPDX-License-Identifier: MIT
#include "imaging/clsGIFParser.h"

#include "imaging/cls32bppDIB.h"
#include "imaging/mdlParsers.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Picture.h"

#include <cstring>
#include <optional>

using mdlParsers::ByteWindow;
using mdlParsers::writeLe16;

namespace {

// The bytes and flags of the format that the walk reads and the copy writes.
constexpr std::int64_t kScreenDescriptorEnd = 13;  // signature, version and logical screen descriptor
constexpr std::uint32_t kColorTableFlag = 0x80;    // in the screen's and the image's packed fields
constexpr std::uint32_t kExtensionIntroducer = 0x21;
constexpr std::uint32_t kGraphicControlLabel = 0xF9;
constexpr std::uint32_t kImageSeparator = 0x2C;
constexpr std::int64_t kGraphicControlBytes = 8;    // the whole extension, terminator included
constexpr std::int64_t kImageDescriptorBytes = 10;  // its local colour table follows
constexpr char kTrailer = 0x3B;

std::int64_t tableBytes(std::uint32_t flags) { return 3 * (std::int64_t(1) << ((flags & 7) + 1)); }

// Where the first image lies and what it uses; nothing when the data runs out.
struct Layout {
  std::int64_t globalTableSize = 0;
  std::int64_t gcePos = -1;
  int transparent = -1;
  std::int64_t imagePos = -1;  // the image separator
  std::int64_t imageEnd = 0;   // after the data terminator
  std::int64_t localTableSize = 0;
  bool imageFound = false;
};

// Skips the sub-blocks starting at `pos`; the position after the terminator, or nothing.
std::optional<std::int64_t> skipSubBlocks(const ByteWindow& w, std::int64_t pos) {
  for (;;) {
    const auto size = w.u8(pos);
    if (!size) return std::nullopt;
    if (*size == 0) return pos + 1;
    pos += *size + 1;
  }
}

std::optional<Layout> walk(const ByteWindow& w) {
  Layout l;
  const auto screenFlags = w.u8(10);
  if (!screenFlags) return std::nullopt;
  std::int64_t pos = kScreenDescriptorEnd;
  if (*screenFlags & kColorTableFlag) l.globalTableSize = tableBytes(*screenFlags);
  pos += l.globalTableSize;
  for (;;) {
    const auto block = w.u8(pos);
    if (!block) return std::nullopt;
    if (*block == 0) {
      ++pos;
      continue;
    }
    if (*block != kExtensionIntroducer) break;
    const auto label = w.u8(pos + 1);
    if (!label) return std::nullopt;
    if (*label == kGraphicControlLabel) {
      const auto packed = w.u8(pos + 3), index = w.u8(pos + 6);
      if (!packed || !index || !w.has(pos, kGraphicControlBytes)) return std::nullopt;
      l.gcePos = pos;
      if (*packed & 1) l.transparent = int(*index);
    }
    const auto next = skipSubBlocks(w, pos + 2);
    if (!next) return std::nullopt;
    pos = *next;
  }
  if (w.u8(pos) != kImageSeparator) return l;
  l.imageFound = true;
  l.imagePos = pos;
  const auto flags = w.u8(pos + 9);
  if (!flags) return std::nullopt;
  if (*flags & kColorTableFlag) l.localTableSize = tableBytes(*flags);
  const auto end = skipSubBlocks(w, pos + kImageDescriptorBytes + l.localTableSize + 1);  // after the LZW code size
  if (!end) return std::nullopt;
  l.imageEnd = *end;
  return l;
}

QByteArray oneImageGif(const ByteWindow& w, const Layout& l) {
  const auto* d = reinterpret_cast<const char*>(w.data());
  QByteArray copy(d, qsizetype(kScreenDescriptorEnd + l.globalTableSize));
  // The signature is recognised in any case; the copy carries the one decoders expect.
  copy.replace(0, 3, "GIF");
  copy[5] = 'a';
  if (l.gcePos >= 0) copy.append(d + l.gcePos, kGraphicControlBytes);
  const qsizetype descriptor = copy.size();
  copy.append(d + l.imagePos, qsizetype(l.imageEnd - l.imagePos));
  copy.append(kTrailer);
  writeLe16(copy, descriptor + 1, 0);
  writeLe16(copy, descriptor + 3, 0);
  writeLe16(copy, 6, std::uint16_t(*w.u16(l.imagePos + 5)));
  writeLe16(copy, 8, std::uint16_t(*w.u16(l.imagePos + 7)));
  if (l.transparent >= 0) {
    // The table in use becomes an index ramp, so that the decoded pixels give their indices.
    const qsizetype table = l.localTableSize ? descriptor + kImageDescriptorBytes : kScreenDescriptorEnd;
    const std::int64_t size = l.localTableSize ? l.localTableSize : l.globalTableSize;
    for (std::int64_t i = 0; i < size / 3; ++i)
      for (int c = 0; c < 3; ++c) copy[table + 3 * i + c] = char(i);
  }
  return copy;
}

}  // namespace

bool clsGIFParser::LoadStream(const QByteArray& inStream, cls32bppDIB& cHost, int streamOffset, int streamLength) {
  const ByteWindow w(inStream, streamOffset, streamLength > 0 ? streamLength : inStream.size());
  if (!w.has(0, 6)) return false;
  const QByteArray magic = QByteArray(reinterpret_cast<const char*>(w.data()), 6).toLower();
  if (magic != "gif89a" && magic != "gif87a") return false;
  cHost.DestroyDIB();
  const std::optional<Layout> layout = walk(w);
  if (!layout) return true;  // the data ran out: recognised, no image
  if (!layout->imageFound || (layout->globalTableSize == 0 && layout->localTableSize == 0)) return false;
  const QByteArray copy = oneImageGif(w, *layout);
  const platform::HPICTURE picture = mdlParsers::PictureFromBytes(copy, 0, copy.size());
  if (!picture || !picture->bitmapHandle()) return false;
  const int width = picture->pixelWidth(), height = picture->pixelHeight();
  if (!cHost.InitializeDIB(width, height)) return false;
  if (layout->transparent < 0) {
    picture->Render(cHost.LoadDIBinDC(true), 0, 0, width, height);
    cHost.LoadDIBinDC(false);
  } else {
    const platform::IndexedPixels* indexed = picture->indexed();
    if (!indexed || indexed->width != width || indexed->height != height) {
      cHost.DestroyDIB();
      return false;
    }
    // Colours come from the source's own table in use.
    const std::int64_t tablePos =
        layout->localTableSize ? layout->imagePos + kImageDescriptorBytes : kScreenDescriptorEnd;
    const std::int64_t tableSize = layout->localTableSize ? layout->localTableSize : layout->globalTableSize;
    const std::size_t stride = std::size_t(mdlParsers::RowByteSize(8, width));
    for (int r = 0; r < height; ++r) {
      const std::uint8_t* in = indexed->rows.data() + std::size_t(r) * stride;
      std::uint8_t* out = cHost.BitsPointer() + std::size_t(r) * std::size_t(cHost.ScanWidth());
      for (int x = 0; x < width; ++x, out += 4) {
        const int index = in[x];
        if (index == layout->transparent || 3 * index + 3 > tableSize) continue;
        const std::uint8_t* rgb = w.data() + tablePos + 3 * index;
        out[0] = rgb[2];
        out[1] = rgb[1];
        out[2] = rgb[0];
        out[3] = 255;
      }
    }
    cHost.setAlpha(true);
  }
  cHost.setImageType(imaging::ImageKind::Gif);
  return true;
}
