#include "imaging/PngDecoder.h"

#include "imaging/Inflate.h"
#include "imaging/cls32bppDIB.h"
#include "platform/drawing/Bitmap.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace imaging {
namespace {

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// Deflate cannot expand data by more than this factor; a larger expected size cannot be filled.
constexpr std::uint64_t kMaxInflateRatio = 1032;

std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// c × a / 255 in integer division, for every channel and alpha.
const std::array<std::array<std::uint8_t, 256>, 256>& premultiplyTable() {
  static const auto table = [] {
    std::array<std::array<std::uint8_t, 256>, 256> t{};
    for (int a = 0; a < 256; ++a)
      for (int c = 0; c < 256; ++c) t[std::size_t(a)][std::size_t(c)] = std::uint8_t(c * a / 255);
    return t;
  }();
  return table;
}

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int depth = 0;
  int colorType = 0;
  int interlace = 0;
  int channels = 0;

  int bitsPerPixel() const { return channels * depth; }
  int filterStep() const { return bitsPerPixel() < 8 ? 1 : bitsPerPixel() / 8; }
  std::uint64_t rowBytes(std::uint64_t columns) const { return (columns * std::uint64_t(bitsPerPixel()) + 7) / 8; }
};

struct Pass {
  int x0, y0, dx, dy;
};
constexpr Pass kWholeImage[1] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::uint64_t passColumns(const Header& h, const Pass& p) {
  return h.width > std::uint32_t(p.x0) ? (h.width - p.x0 + p.dx - 1) / p.dx : 0;
}
std::uint64_t passRows(const Header& h, const Pass& p) {
  return h.height > std::uint32_t(p.y0) ? (h.height - p.y0 + p.dy - 1) / p.dy : 0;
}

std::uint64_t expectedSize(const Header& h) {
  std::uint64_t total = 0;
  const Pass* passes = h.interlace ? kAdam7 : kWholeImage;
  for (int i = 0; i < (h.interlace ? 7 : 1); ++i) {
    const std::uint64_t cols = passColumns(h, passes[i]), rows = passRows(h, passes[i]);
    if (cols && rows) total += (h.rowBytes(cols) + 1) * rows;
  }
  return total;
}

bool parseHeader(const std::uint8_t* d, std::uint32_t len, Header& h) {
  if (len < 13) return false;
  h.width = be32(d);
  h.height = be32(d + 4);
  h.depth = d[8];
  h.colorType = d[9];
  h.interlace = d[12];
  static constexpr int channelsOf[7] = {1, 0, 3, 1, 2, 0, 4};
  if (h.width == 0 || h.height == 0 || h.width > 0x7FFFFFFF || h.height > 0x7FFFFFFF) return false;
  if (h.depth != 1 && h.depth != 2 && h.depth != 4 && h.depth != 8 && h.depth != 16) return false;
  if (h.colorType > 6 || channelsOf[h.colorType] == 0) return false;
  // Truecolour and alpha types exist only at 8 and 16 bits and palettes up to 8; other pairs
  // would make the rows shorter than the pixels read from them.
  if ((h.colorType == 2 || h.colorType == 4 || h.colorType == 6) && h.depth < 8) return false;
  if (h.colorType == 3 && h.depth > 8) return false;
  if (d[10] != 0 || d[11] != 0 || h.interlace > 1) return false;
  h.channels = channelsOf[h.colorType];
  return std::uint64_t(h.width) * h.height <= std::uint64_t(platform::kMaxBitmapPixels);
}

struct Image {
  Header header;
  std::vector<std::uint8_t> palette;  // r, g, b per entry
  bool haveTrns = false;
  std::vector<std::uint8_t> trnsAlpha;  // palette images
  int keyGrey = -1;                     // grey images
  int keyR = -1, keyG = -1, keyB = -1;  // truecolour images
  std::vector<std::uint8_t> idat;
};

// Walks the chunks; false on any failure that ends the load.
bool readChunks(const std::uint8_t* data, std::size_t size, Image& img) {
  std::size_t pos = 8;
  bool haveHeader = false;
  while (size - pos >= 12) {
    const std::uint32_t len = be32(data + pos);
    if (len > size - pos - 12) return false;
    const std::uint8_t* type = data + pos + 4;
    const std::uint8_t* body = data + pos + 8;
    const std::uint32_t stored = be32(body + len);
    const bool crcOk = stored == 0 || stored == std::uint32_t(crc32(crc32(0, nullptr, 0), type, len + 4));
    pos += std::size_t(len) + 12;
    if (std::memcmp(type, "IEND", 4) == 0) break;
    if (len == 0) continue;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (!crcOk || !parseHeader(body, len, img.header)) return false;
      haveHeader = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      if (!haveHeader || img.header.colorType == 0 || img.header.colorType == 4) continue;
      if (!crcOk || len % 3 != 0) return false;
      img.palette.assign(body, body + len);
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      const int ct = img.header.colorType;
      if (!haveHeader || ct == 4 || ct == 6 || !crcOk) continue;
      const bool wide = img.header.depth == 16;
      if (ct == 3) {
        img.trnsAlpha.assign(body, body + len);
      } else if (ct == 0 && len >= 2) {
        img.keyGrey = wide ? body[0] : body[1];
      } else if (ct == 2 && len >= 6) {
        img.keyR = wide ? body[0] : body[1];
        img.keyG = wide ? body[2] : body[3];
        img.keyB = wide ? body[4] : body[5];
      } else {
        continue;  // too short to hold a key
      }
      img.haveTrns = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (!crcOk) return false;
      img.idat.insert(img.idat.end(), body, body + len);
    }
  }
  return haveHeader && !img.idat.empty();
}

bool inflateAll(const Image& img, std::uint8_t* out, std::uint64_t expected, bool useZlib) {
  if (useZlib) {
    uLongf destLen = uLongf(expected);
    const int rc = uncompress(out, &destLen, img.idat.data(), uLong(img.idat.size()));
    if (rc == Z_OK) return destLen == expected;  // a stream that ends early leaves rows missing
  }
  return inflateZlib(img.idat, {out, std::size_t(expected)});
}

std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return std::uint8_t(a);
  return std::uint8_t(pb <= pc ? b : c);
}

// Undoes the row's filter in place; false for an unknown filter type.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prev, std::size_t n, std::size_t step) {
  switch (filter) {
    case 0: return true;
    case 1:
      for (std::size_t i = step; i < n; ++i) row[i] = std::uint8_t(row[i] + row[i - step]);
      return true;
    case 2:
      for (std::size_t i = 0; i < n; ++i) row[i] = std::uint8_t(row[i] + prev[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < n; ++i)
        row[i] = std::uint8_t(row[i] + (((i >= step ? row[i - step] : 0) + prev[i]) >> 1));
      return true;
    case 4:
      for (std::size_t i = 0; i < n; ++i)
        row[i] = std::uint8_t(row[i] + paeth(i >= step ? row[i - step] : 0, prev[i], i >= step ? prev[i - step] : 0));
      return true;
    default: return false;
  }
}

class RowConverter {
 public:
  RowConverter(const Image& img) : img_(img), h_(img.header), pm_(premultiplyTable()) {
    if (h_.colorType == 0 && h_.depth <= 8) {
      const int step = 255 / ((1 << h_.depth) - 1);
      for (int i = 0; i < (1 << h_.depth); ++i) ramp_[std::size_t(i)] = std::uint8_t(i * step);
    }
    if (h_.colorType == 3) buildPaletteLookup();
  }

  // Writes `columns` pixels of one unfiltered row to `out`, every `dx` pixels.
  void convert(const std::uint8_t* in, std::uint64_t columns, std::uint8_t* out, int dx) const {
    if (h_.colorType == 3) {
      // Palette pixels go through a lookup of finished pixel values (0 for transparent entries).
      auto* pixels = reinterpret_cast<std::uint32_t*>(out);
      if (h_.depth == 8) {
        for (std::uint64_t i = 0; i < columns; ++i) pixels[i * std::uint64_t(dx)] = lookup_[in[i]];
      } else {
        for (std::uint64_t i = 0; i < columns; ++i) pixels[i * std::uint64_t(dx)] = lookup_[std::size_t(sample(in, i))];
      }
      return;
    }
    const int wide = h_.depth == 16 ? 2 : 1;
    for (std::uint64_t i = 0; i < columns; ++i, out += 4 * dx) {
      std::uint32_t r, g, b, a = 255;
      switch (h_.colorType) {
        case 0: {
          const int s = sample(in, i);
          r = g = b = h_.depth == 16 ? std::uint32_t(s) : ramp_[std::size_t(s)];
          if (img_.keyGrey == s) a = 0;
          break;
        }
        case 2: {
          const std::uint8_t* p = in + i * 3 * wide;
          r = p[0], g = p[wide], b = p[2 * wide];
          if (int(r) == img_.keyR && int(g) == img_.keyG && int(b) == img_.keyB) a = 0;
          break;
        }
        case 4: {
          const std::uint8_t* p = in + i * 2 * wide;
          r = g = b = p[0];
          a = p[wide];
          break;
        }
        default: {
          const std::uint8_t* p = in + i * 4 * wide;
          r = p[0], g = p[wide], b = p[2 * wide];
          a = p[3 * wide];
        }
      }
      if (a == 0) continue;  // stays all zero
      const auto& m = pm_[a];
      out[0] = m[b];
      out[1] = m[g];
      out[2] = m[r];
      out[3] = std::uint8_t(a);
    }
  }

 private:
  // Sample i of a grey or palette row (the most significant byte at 16 bits).
  int sample(const std::uint8_t* in, std::uint64_t i) const {
    switch (h_.depth) {
      case 8: return in[i];
      case 16: return in[2 * i];
      default: {
        const std::uint64_t bit = i * std::uint64_t(h_.depth);
        return (in[bit / 8] >> (8 - h_.depth - bit % 8)) & ((1 << h_.depth) - 1);
      }
    }
  }

  void buildPaletteLookup() {
    for (std::size_t index = 0; index < 256; ++index) {
      std::uint32_t r = 0, g = 0, b = 0, a = 255;
      if (3 * index + 2 < img_.palette.size())
        r = img_.palette[3 * index], g = img_.palette[3 * index + 1], b = img_.palette[3 * index + 2];
      if (img_.haveTrns && index < img_.trnsAlpha.size()) a = img_.trnsAlpha[index];
      const auto& m = pm_[a];
      lookup_[index] = a == 0 ? 0 : std::uint32_t(m[b]) | (std::uint32_t(m[g]) << 8) | (std::uint32_t(m[r]) << 16) | (a << 24);
    }
  }

  const Image& img_;
  const Header& h_;
  const std::array<std::array<std::uint8_t, 256>, 256>& pm_;
  std::array<std::uint8_t, 256> ramp_{};
  std::array<std::uint32_t, 256> lookup_{};
};

bool decodePixels(const Image& img, std::uint8_t* raw, cls32bppDIB& dib) {
  const Header& h = img.header;
  const RowConverter converter(img);
  const Pass* passes = h.interlace ? kAdam7 : kWholeImage;
  const std::size_t step = std::size_t(h.filterStep());
  const std::size_t stride = std::size_t(dib.ScanWidth());
  std::uint8_t* bits = dib.BitsPointer();
  std::vector<std::uint8_t> zeros;
  for (int p = 0; p < (h.interlace ? 7 : 1); ++p) {
    const std::uint64_t cols = passColumns(h, passes[p]), rows = passRows(h, passes[p]);
    if (!cols || !rows) continue;
    const std::size_t n = std::size_t(h.rowBytes(cols));
    zeros.assign(n, 0);
    const std::uint8_t* prev = zeros.data();
    for (std::uint64_t r = 0; r < rows; ++r) {
      std::uint8_t* row = raw + 1;
      if (!unfilter(raw[0], row, prev, n, step) && h.interlace) return false;
      const std::uint64_t y = passes[p].y0 + r * std::uint64_t(passes[p].dy);
      std::uint8_t* out = bits + std::size_t(h.height - 1 - y) * stride + std::size_t(passes[p].x0) * 4;
      converter.convert(row, cols, out, passes[p].dx);
      prev = row;
      raw += n + 1;
    }
  }
  return true;
}

}  // namespace

bool hasPngSignature(const std::uint8_t* data, std::size_t size) {
  return size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

void decodePng(const std::uint8_t* data, std::size_t size, cls32bppDIB& dib, bool useZlib) {
  dib.DestroyDIB();
  Image img;
  if (!readChunks(data, size, img)) return;
  const std::uint64_t expected = expectedSize(img.header);
  if (expected == 0 || expected > img.idat.size() * kMaxInflateRatio + 1024) return;
  std::unique_ptr<std::uint8_t[]> raw(new (std::nothrow) std::uint8_t[std::size_t(expected)]);
  if (!raw || !inflateAll(img, raw.get(), expected, useZlib)) return;
  if (!dib.InitializeDIB(int(img.header.width), int(img.header.height))) return;
  if (!decodePixels(img, raw.get(), dib)) {
    dib.DestroyDIB();
    return;
  }
  const int ct = img.header.colorType;
  dib.setAlpha(ct == 2 || ct == 4 || ct == 6 || img.haveTrns);
  dib.setImageType(10);
}

}  // namespace imaging
