// SPDX-License-Identifier: MIT
#include "imaging/clsICOParser.h"

#include "imaging/cls32bppDIB.h"
#include "imaging/ImageLimits.h"
#include "imaging/PngFormat.h"
#include "imaging/Premultiply.h"
#include "imaging/clsPNGParser.h"
#include "imaging/mdlParsers.h"
#include "platform/drawing/DibBits.h"
#include "platform/drawing/Picture.h"

#include <cstring>
#include <cstdlib>
#include <vector>

using imaging::ImageKind;
using mdlParsers::ByteWindow;
using mdlParsers::RowByteSize;
using mdlParsers::writeLe16;

namespace {

// The directory: a 6-byte header (reserved, type, count), then 16 bytes for each entry.
constexpr std::int64_t kDirectoryHeaderBytes = 6;
constexpr std::int64_t kDirectoryEntryBytes = 16;
constexpr int kLargestSide = 256;        // also what a side stored as 0 stands for
constexpr int kDefaultWantedSide = 48;   // the side wanted when the caller names none
constexpr std::int64_t kMinimumBitmapHeaderBytes = 40;
// Beyond every score a usable entry gets; an entry deeper than 32 bits is pushed this far below 0.
constexpr int kScoreCeiling = 10000;

// Offset of directory entry `index`: entry 0 is at 6 and entry 2 at 6 + 2 × 16 = 38. Called with
// the entry count, it gives the end of the directory.
std::int64_t directoryEntryAt(std::int64_t index) { return kDirectoryHeaderBytes + kDirectoryEntryBytes * index; }

// One directory entry as readEntries settles it. Size and offset are relative to the window. For a
// PNG entry, width and height come from its IHDR.
struct Entry {
  int width = 0;   // 1 to 256
  int height = 0;
  int bitCount = 0;
  std::int64_t size = 0;
  std::int64_t offset = 0;
  bool png = false;
};

// The bit count a PNG entry ranks with: 32 where it has alpha or 16-bit samples, 24 for 8-bit
// truecolour, else its bit depth.
int pngBitCount(int depth, int colorType) {
  using imaging::png::ColorType;
  const auto type = ColorType(colorType);
  // For example, depth 16 of any colour type ranks as 32, 8-bit greyscale as 8 and a 4-bit palette
  // as 4.
  if (depth == 16 || type == ColorType::GreyscaleAlpha || type == ColorType::TruecolorAlpha) return 32;
  return type == ColorType::Truecolor ? 24 : depth;
}

// Settles each entry's size and bit count; false when an entry has none (not an icon file).
bool readEntries(QByteArray& bytes, const ByteWindow& w, int count, std::vector<Entry>& entries) {
  // The caller has already checked that the whole directory lies in the window, which is why the
  // directory fields are dereferenced unchecked here.
  for (int i = 0; i < count; ++i) {
    const std::int64_t e = directoryEntryAt(i);
    Entry entry;
    entry.width = *w.u8(e) ? int(*w.u8(e)) : kLargestSide;
    entry.height = *w.u8(e + 1) ? int(*w.u8(e + 1)) : kLargestSide;
    entry.bitCount = int(*w.u16(e + 6));
    entry.size = *w.u32(e + 8);
    entry.offset = *w.u32(e + 12);
    // An entry whose data does not lie wholly in the window rejects the whole file; it is not
    // skipped.
    if (!w.has(entry.offset, entry.size)) return false;
    const std::uint8_t* data = w.data() + entry.offset;
    // A PNG entry is recognised by its signature followed by IHDR as the first chunk type at 12.
    // The 26 bytes reach through the bit depth at 24 and the colour type at 25.
    if (entry.size >= 26 && imaging::png::startsWithSignature(data, std::size_t(entry.size)) && std::memcmp(data + 12, "IHDR", 4) == 0) {
      entry.png = true;
      // IHDR fields are big-endian and u32 reads little-endian, so the swap gives the value. A
      // width of 300 is capped at 256, and 0 also counts as 256.
      const std::uint32_t pw = mdlParsers::SwapByteOrder(*w.u32(entry.offset + 16));
      const std::uint32_t ph = mdlParsers::SwapByteOrder(*w.u32(entry.offset + 20));
      entry.width = pw == 0 ? kLargestSide : int(std::min<std::uint32_t>(pw, kLargestSide));
      entry.height = ph == 0 ? kLargestSide : int(std::min<std::uint32_t>(ph, kLargestSide));
      // Only a directory bit count of 0 is replaced from the IHDR, and the derived count is
      // written back at the entry's place in the directory.
      if (entry.bitCount == 0) {
        entry.bitCount = pngBitCount(data[24], data[25]);
        writeLe16(bytes, w.offset() + e + 6, std::uint16_t(entry.bitCount));
      }
    } else {
      // For a bitmap entry, a non-zero biBitCount at header offset 14 wins and is copied into the
      // directory. If it is 0, the directory's count is written into the header instead, and both
      // being 0 rejects the file.
      const auto headerBits = w.u16(entry.offset + 14);
      if (!headerBits) return false;
      if (*headerBits != 0) {
        entry.bitCount = int(*headerBits);
        writeLe16(bytes, w.offset() + e + 6, std::uint16_t(entry.bitCount));
      } else if (entry.bitCount != 0) {
        writeLe16(bytes, w.offset() + entry.offset + 14, std::uint16_t(entry.bitCount));
      } else {
        return false;
      }
    }
    entries.push_back(entry);
  }
  return true;
}

// A score is the distance from the wanted size, with shortfalls counted twice, plus the distance
// of the bit count from 32. Entries smaller than wanted therefore score below 0 and are reached
// only by the second pass. For example, wanting 48×48, a 64×64 24-bit entry scores 16 + 16 + 8 =
// 40, while a 32×32 32-bit entry scores −32 − 32 + 0 = −64.
std::size_t chooseEntry(const std::vector<Entry>& entries, int wantW, int wantH) {
  if (entries.size() == 1) return 0;
  auto score = [&](const Entry& e) {
    int dw = e.width - wantW, dh = e.height - wantH;
    if (dw < 0) dw *= 2;
    if (dh < 0) dh *= 2;
    int s = dw + dh + std::abs(32 - e.bitCount);
    if (e.bitCount > 32) s -= kScoreCeiling;
    return s;
  };
  // Only positive scores under the ceiling are taken; `chosen` left at size() means none was.
  int best = kScoreCeiling;
  std::size_t chosen = entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].bitCount == 0) continue;
    const int s = score(entries[i]);
    // An exact match returns at once, without looking at later entries.
    if (s == 0) return i;
    if (s > 0 && s < best) {
      best = s;
      chosen = i;
    }
  }
  if (chosen < entries.size()) return chosen;
  // No positive score: nearest by absolute score, going from the last entry to the first; on a
  // tie the entry met first (the later one in the file) stays.
  best = kScoreCeiling;
  chosen = 0;
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (entries[i].bitCount == 0) continue;
    // The bit-count distance is counted a second time here. Wanting 48, a 16×16 8-bit entry gives
    // |−64 − 64 + 24| + 24 = 128. When nothing falls under the ceiling, entry 0 is returned.
    const int s = std::abs(score(entries[i])) + std::abs(32 - entries[i].bitCount);
    if (s < best) {
      best = s;
      chosen = i;
    }
  }
  return chosen;
}

// Colour rows through a device bitmap and back as 32 bits; false when it cannot be built.
bool decodeColour(const ByteWindow& w, const Entry& e, cls32bppDIB& dib) {
  const std::uint8_t* data = w.data() + e.offset;
  const std::int64_t headerSize = *w.u32(e.offset);
  // These are the padded sizes of the colour rows and the AND-mask rows at the directory's height;
  // RowByteSize gives −1 on overflow.
  const std::int64_t colourRows = RowByteSize(e.bitCount, e.width) * e.height;
  const std::int64_t maskRows = RowByteSize(1, e.width) * e.height;
  // The header must be at least the 40-byte bitmap header and must fit inside the entry.
  if (colourRows < 0 || headerSize < kMinimumBitmapHeaderBytes || headerSize > e.size) return false;
  platform::BITMAPINFO info;
  // The directory's width and height are used rather than the header's, so exactly e.width ×
  // e.height colour rows are read.
  info.bmiHeader.biWidth = e.width;
  info.bmiHeader.biHeight = e.height;
  info.bmiHeader.biBitCount = std::uint16_t(e.bitCount);
  info.bmiHeader.biCompression = *w.u32(e.offset + 16);
  std::int64_t rowsAt = headerSize;
  // Depths under 16 have a table of 2^bitCount four-byte colours. At 8 bits and below, only as
  // many as fit before the pixel and mask rows are read. For a 16-colour 32×32 entry of 744 bytes,
  // that is (744 − 512 − 128 − 40) / 4 = 16.
  if (e.bitCount < 16) {
    const std::int64_t tableEntries = std::int64_t(1) << e.bitCount;
    const std::int64_t fit = e.bitCount <= 8 ? (e.size - colourRows - maskRows - headerSize) / 4 : tableEntries;
    for (std::int64_t i = 0; i < std::min(fit, tableEntries) && rowsAt + 4 * i + 4 <= e.size; ++i)
      info.bmiColors.push_back(*w.u32(e.offset + rowsAt + 4 * i));
    // The rows are taken to start after the full-size table, even when fewer colours were read.
    rowsAt += 4 * tableEntries;
  } else if (info.bmiHeader.biCompression == platform::BI_BITFIELDS) {
    for (int i = 0; i < 3 && rowsAt + 4 <= e.size; ++i, rowsAt += 4) info.bmiColors.push_back(*w.u32(e.offset + rowsAt));
  }
  if (rowsAt > e.size) return false;
  const platform::HBITMAP device =
      platform::CreateDIBitmap(nullptr, info, {data + rowsAt, std::size_t(e.size - rowsAt)});
  if (!device) return false;
  platform::BITMAPINFO out;
  out.bmiHeader.biWidth = e.width;
  out.bmiHeader.biHeight = e.height;
  out.bmiHeader.biBitCount = 32;
  // The colours are read back as 32 bits into the DIB, which the caller has sized to e.width ×
  // e.height. Only a full count of rows counts as success.
  return platform::GetDIBits(nullptr, device, 0, unsigned(e.height),
                             {dib.BitsPointer(), std::size_t(dib.ScanWidth()) * std::size_t(dib.Height())}, out,
                             platform::DIB_RGB_COLORS) == e.height;
}

// Applies the 1-bit AND mask (bottom row first): set bits become transparent, others opaque.
void applyMask(const std::uint8_t* mask, std::int64_t rowBytes, cls32bppDIB& dib) {
  // Mask rows and DIB rows both run bottom row first, so row r matches row r. The bit for x = 10
  // is in byte 1 under 0x80 >> 2 = 0x20. Zeroing all four bytes keeps masked pixels premultiplied,
  // and setAlpha happens only when some pixel is masked.
  for (int r = 0; r < dib.Height(); ++r) {
    std::uint8_t* px = dib.BitsPointer() + std::size_t(r) * std::size_t(dib.ScanWidth());
    for (int x = 0; x < dib.Width(); ++x, px += 4) {
      if (mask[r * rowBytes + x / 8] & (0x80 >> (x % 8))) {
        std::memset(px, 0, 4);
        dib.setAlpha(true);
      } else {
        px[3] = 255;
      }
    }
  }
}

}  // namespace

bool clsICOParser::LoadStream(QByteArray& inStream, int desiredWidth, int desiredHeight, cls32bppDIB& cHost,
                              int streamOffset, int streamLength) {
  const ByteWindow w(inStream, streamOffset, streamLength > 0 ? streamLength : inStream.size());
  const auto reserved = w.u16(0), type = w.u16(2), count = w.u16(4);
  // Reserved must be 0, the type 1 (icon) or 2 (cursor), and there must be at least one entry.
  if (!reserved || !type || !count || *reserved != 0 || (*type != 1 && *type != 2) || *count < 1) return false;
  std::int64_t total = directoryEntryAt(*count);
  if (!w.has(0, total)) return false;
  // The directory plus every entry's stated size must fit in the window before any entry is read.
  for (std::uint32_t i = 0; i < *count; ++i) total += *w.u32(directoryEntryAt(i) + 8);
  if (total > w.size()) return false;
  std::vector<Entry> entries;
  if (!readEntries(inStream, w, int(*count), entries)) return false;
  // The directory may have been written to: read through a fresh window.
  const ByteWindow view(inStream, w.offset(), w.size());
  // A wanted side below 1 means 48.
  const int wantW = desiredWidth < 1 ? kDefaultWantedSide : desiredWidth;
  const int wantH = desiredHeight < 1 ? kDefaultWantedSide : desiredHeight;
  const Entry& e = entries[chooseEntry(entries, wantW, wantH)];
  const bool isIcon = *type == 1;
  cHost.DestroyDIB();
  if (e.png) {
    // The PNG reader's result is ignored, because the file is recognised as an icon either way;
    // the image type is set only when a picture came out.
    clsPNGParser().LoadStream(inStream, cHost, int(view.offset() + e.offset), int(e.size));
    if (cHost.handle()) cHost.setImageType(ImageKind::PngIconOrCursor);
    return true;
  }
  // From here on, every failure still returns true with the DIB left empty.
  if (!imaging::imageSizeAllowed(e.width, e.height) || !cHost.InitializeDIB(e.width, e.height)) return true;
  if (!decodeColour(view, e, cHost)) {
    cHost.DestroyDIB();
    return true;
  }
  const std::uint8_t* data = view.data() + e.offset;
  const std::int64_t headerSize = *view.u32(e.offset);
  // At 32 bits, the alpha bytes are copied from the entry's own rows, pixel i from byte 4i + 3,
  // and each pixel is then premultiplied. The check keeps those rows inside the entry.
  if (e.bitCount == 32) {
    const std::uint8_t* rows = data + headerSize;
    const std::int64_t needed = std::int64_t(e.width) * e.height * 4;
    if (headerSize + needed > e.size) {
      cHost.DestroyDIB();
      return true;
    }
    std::uint8_t* px = cHost.BitsPointer();
    for (std::int64_t i = 0; i < std::int64_t(e.width) * e.height; ++i, px += 4) {
      px[3] = rows[4 * i + 3];  // the alpha as the entry stores it
      imaging::premultiplyPixel(px);
    }
    cHost.setAlpha(true);
    cHost.setImageType(isIcon ? ImageKind::AlphaIcon : ImageKind::AlphaCursor);
  } else {
    const std::int64_t maskRow = RowByteSize(1, e.width);
    const std::int64_t maskBytes = maskRow * e.height;
    // The AND mask is the last maskBytes of the entry, after the colour rows; if it would not fit,
    // no mask is applied.
    if (maskBytes <= e.size) applyMask(data + e.size - maskBytes, maskRow, cHost);
    cHost.setImageType(isIcon ? ImageKind::MaskedIcon : ImageKind::MaskedCursor);
  }
  return true;
}

bool clsICOParser::ConvertstdPicTo32bpp(const platform::HPICTURE& stdPic, cls32bppDIB& cHost) {
  if (!stdPic || stdPic->Type() != platform::PICTYPE_ICON) return false;
  platform::ICONINFO info;
  if (!platform::GetIconInfo(stdPic->iconHandle(), info)) return false;
  const platform::Bitmap& mask = *info.hbmMask;
  const int width = mask.width();
  // Without a colour bitmap the icon is monochrome: its mask stacks the AND and XOR halves, so the
  // image is half the mask's height.
  const int height = info.hbmColor ? info.hbmColor->height() : mask.height() / 2;
  if (!cHost.InitializeDIB(width, height)) return false;
  const std::span<std::uint8_t> pixels{cHost.BitsPointer(), std::size_t(cHost.ScanWidth()) * std::size_t(height)};
  if (info.hbmColor) {
    platform::BITMAPINFO out;
    out.bmiHeader.biWidth = width;
    out.bmiHeader.biHeight = height;
    out.bmiHeader.biBitCount = 32;
    platform::GetDIBits(nullptr, info.hbmColor, 0, unsigned(height), pixels, out, platform::DIB_RGB_COLORS);
  } else {
    // A monochrome icon is drawn into the DIB through the picture's own rendering.
    stdPic->Render(cHost.LoadDIBinDC(true), 0, 0, width, height);
    cHost.LoadDIBinDC(false);
  }
  // The AND mask: the top half of a monochrome icon's mask, which is the upper scan lines.
  platform::BITMAPINFO maskInfo;
  maskInfo.bmiHeader.biWidth = width;
  maskInfo.bmiHeader.biHeight = height;
  maskInfo.bmiHeader.biBitCount = 1;
  const std::int64_t maskRow = RowByteSize(1, width);
  std::vector<std::uint8_t> maskBits(std::size_t(maskRow * height));
  // For a monochrome icon, reading starts at scan mask.height() − height, so a 32×64 mask reads 32
  // scans from scan 32.
  const unsigned firstScan = info.hbmColor ? 0 : unsigned(mask.height() - height);
  // The read describes the whole mask's height so that the scan numbers count within the full
  // bitmap, while maskBits holds only the rows requested.
  platform::BITMAPINFO whole = maskInfo;
  whole.bmiHeader.biHeight = mask.height();
  // The mask is applied only when every row comes back.
  if (platform::GetDIBits(nullptr, info.hbmMask, firstScan, unsigned(height), maskBits, whole,
                          platform::DIB_RGB_COLORS) == height)
    applyMask(maskBits.data(), maskRow, cHost);
  cHost.setImageType(info.fIcon ? ImageKind::MaskedIcon : ImageKind::MaskedCursor);
  return true;
}
