// SPDX-License-Identifier: MIT
#include "imaging/PngDecoder.h"

#include "imaging/Inflate.h"
#include "imaging/PngFormat.h"
#include "imaging/Premultiply.h"
#include "imaging/mdlParsers.h"
#include "imaging/cls32bppDIB.h"
#include "imaging/ImageLimits.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace imaging {
namespace {

using mdlParsers::readBe32;
using png::ColorType;
using png::FilterType;

// Deflate cannot expand data by more than this factor; a larger expected size cannot be filled.
constexpr std::uint64_t kMaxInflateRatio = 1032;

// Truecolour and the two alpha types: several samples a pixel, which exist at 8 and 16 bits only.
bool hasSeveralSamples(ColorType type) {
  return type == ColorType::Truecolor || type == ColorType::GreyscaleAlpha || type == ColorType::TruecolorAlpha;
}

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int depth = 0;
  ColorType colorType = ColorType::Greyscale;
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
  h.width = readBe32(d);
  h.height = readBe32(d + 4);
  h.depth = d[8];
  const int type = d[9];
  h.interlace = d[12];
  static constexpr int channelsOf[7] = {1, 0, 3, 1, 2, 0, 4};  // by colour type; 0 for none
  if (h.width == 0 || h.height == 0 || h.width > 0x7FFFFFFF || h.height > 0x7FFFFFFF) return false;
  if (h.depth != 1 && h.depth != 2 && h.depth != 4 && h.depth != 8 && h.depth != 16) return false;
  if (type > 6 || channelsOf[type] == 0) return false;
  h.colorType = ColorType(type);
  // Truecolour and alpha types exist only at 8 and 16 bits and palettes up to 8; other pairs
  // would make the rows shorter than the pixels read from them.
  if (hasSeveralSamples(h.colorType) && h.depth < 8) return false;
  if (h.colorType == ColorType::IndexedColor && h.depth > 8) return false;
  if (d[10] != 0 || d[11] != 0 || h.interlace > 1) return false;
  h.channels = channelsOf[type];
  return imageSizeAllowed(h.width, h.height);
}

struct Image {
  Header header;
  std::vector<std::uint8_t> palette;  // r, g, b per entry
  bool haveTrns = false;
  std::vector<std::uint8_t> trnsAlpha;  // palette images
  int keyGrey = -1;                     // grey images
  int keyR = -1, keyG = -1, keyB = -1;  // truecolour images
  std::vector<std::span<const std::uint8_t>> idat;  // the IDAT bodies where they lie, in order
  std::uint64_t idatBytes = 0;
};

// Walks the chunks; false on any failure that ends the load.
bool readChunks(const std::uint8_t* data, std::size_t size, Image& img) {
  std::size_t pos = 8;
  bool haveHeader = false;
  while (size - pos >= 12) {
    const std::uint32_t len = readBe32(data + pos);
    if (len > size - pos - 12) return false;
    const std::uint8_t* type = data + pos + 4;
    const std::uint8_t* body = data + pos + 8;
    const std::uint32_t stored = readBe32(body + len);
    const bool crcOk = stored == 0 || stored == std::uint32_t(crc32(crc32(0, nullptr, 0), type, len + 4));
    pos += std::size_t(len) + 12;
    if (std::memcmp(type, "IEND", 4) == 0) break;
    if (len == 0) continue;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (!crcOk || !parseHeader(body, len, img.header)) return false;
      haveHeader = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      const ColorType ct = img.header.colorType;
      if (!haveHeader || ct == ColorType::Greyscale || ct == ColorType::GreyscaleAlpha) continue;
      if (!crcOk || len % 3 != 0) return false;
      img.palette.assign(body, body + len);
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      const ColorType ct = img.header.colorType;
      if (!haveHeader || ct == ColorType::GreyscaleAlpha || ct == ColorType::TruecolorAlpha || !crcOk) continue;
      const bool wide = img.header.depth == 16;
      if (ct == ColorType::IndexedColor) {
        img.trnsAlpha.assign(body, body + len);
      } else if (ct == ColorType::Greyscale && len >= 2) {
        img.keyGrey = wide ? body[0] : body[1];
      } else if (ct == ColorType::Truecolor && len >= 6) {
        img.keyR = wide ? body[0] : body[1];
        img.keyG = wide ? body[2] : body[3];
        img.keyB = wide ? body[4] : body[5];
      } else {
        continue;  // too short to hold a key
      }
      img.haveTrns = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (!crcOk) return false;
      img.idat.emplace_back(body, len);
      img.idatBytes += len;
    }
  }
  return haveHeader && !img.idat.empty();
}

// What a row source gives for one row.
enum class RowRead { Filled, Failed };

// Inflates the IDAT bodies where they lie with zlib, one row at a time; nothing is inflated
// beyond the rows asked for. Rows after the end of a stream that stops short are all zero, so
// they convert as zero samples (filter type None). The 2-byte zlib header is skipped and the deflate data inflated raw,
// so the Adler-32 trailer is not computed: a stream whose header or trailer zlib would reject
// decodes to the same rows through the built-in inflater, which checks neither.
class ZlibRows {
 public:
  explicit ZlibRows(const std::vector<std::span<const std::uint8_t>>& chunks) : chunks_(chunks) {
    ready_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK;
  }
  ~ZlibRows() {
    if (ready_) inflateEnd(&stream_);
  }
  ZlibRows(const ZlibRows&) = delete;
  ZlibRows& operator=(const ZlibRows&) = delete;

  RowRead read(std::uint8_t* out, std::size_t n) {
    if (!ready_) return RowRead::Failed;
    stream_.next_out = out;
    stream_.avail_out = uInt(n);
    while (stream_.avail_out > 0) {
      if (ended_) {  // what the stream does not give is zero, as in a cleared buffer
        std::memset(stream_.next_out, 0, stream_.avail_out);
        break;
      }
      if (stream_.avail_in == 0 && !nextChunk()) return RowRead::Failed;  // the data stops inside the stream
      const int rc = inflate(&stream_, Z_NO_FLUSH);
      if (rc == Z_STREAM_END) ended_ = true;
      else if (rc != Z_OK) return RowRead::Failed;
    }
    return RowRead::Filled;
  }

 private:
  // Hands the next chunk's bytes, after the zlib header, to the inflater; false when none is left.
  bool nextChunk() {
    while (next_ < chunks_.size()) {
      std::span<const std::uint8_t> chunk = chunks_[next_++];
      const std::size_t skip = std::min(headerLeft_, chunk.size());
      headerLeft_ -= skip;
      chunk = chunk.subspan(skip);
      if (chunk.empty()) continue;
      stream_.next_in = const_cast<Bytef*>(chunk.data());
      stream_.avail_in = uInt(chunk.size());
      return true;
    }
    return false;
  }

  const std::vector<std::span<const std::uint8_t>>& chunks_;
  z_stream stream_{};
  std::size_t next_ = 0;
  std::size_t headerLeft_ = 2;
  bool ready_ = false;
  bool ended_ = false;
};

// Rows out of data inflated in one piece by the built-in inflater.
class BufferRows {
 public:
  explicit BufferRows(std::span<const std::uint8_t> data) : data_(data) {}
  RowRead read(std::uint8_t* out, std::size_t n) {
    if (data_.size() - pos_ < n) return RowRead::Failed;
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return RowRead::Filled;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

// The neighbour nearest to left + above - upper-left; ties to left, then above. Written with
// selects rather than branches, which the data makes unpredictable.
inline std::uint8_t paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  const int nearerOfBc = pb <= pc ? b : c;
  const int nearest = pa <= pb && pa <= pc ? a : nearerOfBc;
  return std::uint8_t(nearest);
}

// Paeth over the pixels after the first, `Step` bytes at a time.
template <std::size_t Step>
void paethPixels(std::uint8_t* row, const std::uint8_t* prev, std::size_t n) {
  for (std::size_t i = Step; i + Step <= n; i += Step)
    for (std::size_t k = 0; k < Step; ++k)
      row[i + k] = std::uint8_t(row[i + k] + paeth(row[i + k - Step], prev[i + k], prev[i + k - Step]));
}

// Undoes the row's filter in place; `prev` is the unfiltered row above (zeros for the first row
// of a pass). False for an unknown filter type.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prev, std::size_t n, std::size_t step) {
  const std::size_t lead = std::min(step, n);  // the first pixel has no left neighbour
  switch (FilterType(filter)) {
    case FilterType::None: return true;
    case FilterType::Sub:
      for (std::size_t i = step; i < n; ++i) row[i] = std::uint8_t(row[i] + row[i - step]);
      return true;
    case FilterType::Up:
      for (std::size_t i = 0; i < n; ++i) row[i] = std::uint8_t(row[i] + prev[i]);
      return true;
    case FilterType::Average:
      for (std::size_t i = 0; i < lead; ++i) row[i] = std::uint8_t(row[i] + (prev[i] >> 1));
      for (std::size_t i = step; i < n; ++i) row[i] = std::uint8_t(row[i] + ((row[i - step] + prev[i]) >> 1));
      return true;
    case FilterType::Paeth:
      for (std::size_t i = 0; i < lead; ++i) row[i] = std::uint8_t(row[i] + prev[i]);
      if (step == 4) {
        paethPixels<4>(row, prev, n);  // RGBA: the four bytes of a pixel are independent
      } else if (step == 3) {
        paethPixels<3>(row, prev, n);
      } else {
        for (std::size_t i = step; i < n; ++i) row[i] = std::uint8_t(row[i] + paeth(row[i - step], prev[i], prev[i - step]));
      }
      return true;
    default: return false;
  }
}

class RowConverter {
 public:
  RowConverter(const Image& img) : img_(img), h_(img.header) {
    if (h_.colorType == ColorType::Greyscale && h_.depth <= 8) {
      const int step = 255 / ((1 << h_.depth) - 1);
      for (int i = 0; i < (1 << h_.depth); ++i) ramp_[std::size_t(i)] = std::uint8_t(i * step);
    }
    if (h_.colorType == ColorType::IndexedColor) buildPaletteLookup();
  }

  // Writes `columns` pixels of one unfiltered row to `out`, every `dx` pixels; every pixel is
  // written, a fully transparent one as 0.
  void convert(const std::uint8_t* in, std::uint64_t columns, std::uint32_t* out, int dx) const {
    const std::uint64_t step = std::uint64_t(dx);
    switch (h_.colorType) {
      case ColorType::IndexedColor:  // through a lookup of finished pixel values
        if (h_.depth == 8 && step == 1) {
          for (std::uint64_t i = 0; i < columns; ++i) out[i] = lookup_[in[i]];
        } else if (h_.depth == 8) {
          for (std::uint64_t i = 0; i < columns; ++i) out[i * step] = lookup_[in[i]];
        } else {
          for (std::uint64_t i = 0; i < columns; ++i) out[i * step] = lookup_[std::size_t(sample(in, i))];
        }
        return;
      case ColorType::Greyscale:
        for (std::uint64_t i = 0; i < columns; ++i) {
          const int s = sample(in, i);
          const std::uint32_t grey = h_.depth == 16 ? std::uint32_t(s) : ramp_[std::size_t(s)];
          out[i * step] = pixel(grey, grey, grey, img_.keyGrey == s ? 0 : 255);
        }
        return;
      case ColorType::Truecolor: {
        const int wide = h_.depth == 16 ? 2 : 1;
        for (std::uint64_t i = 0; i < columns; ++i) {
          const std::uint8_t* p = in + i * 3 * std::uint64_t(wide);
          const bool key = int(p[0]) == img_.keyR && int(p[wide]) == img_.keyG && int(p[2 * wide]) == img_.keyB;
          out[i * step] = pixel(p[0], p[wide], p[2 * wide], key ? 0 : 255);
        }
        return;
      }
      case ColorType::GreyscaleAlpha: {
        const int wide = h_.depth == 16 ? 2 : 1;
        for (std::uint64_t i = 0; i < columns; ++i) {
          const std::uint8_t* p = in + i * 2 * std::uint64_t(wide);
          out[i * step] = pixel(p[0], p[0], p[0], p[wide]);
        }
        return;
      }
      case ColorType::TruecolorAlpha: {
        const int wide = h_.depth == 16 ? 2 : 1;
        if (wide == 1 && step == 1) {  // the common case, free of strides, lookups and branches
          for (std::uint64_t i = 0; i < columns; ++i, in += 4) {
            const std::uint32_t a = in[3];
            out[i] = premultiplied(in[2], a) | (premultiplied(in[1], a) << 8) | (premultiplied(in[0], a) << 16) | (a << 24);
          }
          return;
        }
        for (std::uint64_t i = 0; i < columns; ++i) {
          const std::uint8_t* p = in + i * 4 * std::uint64_t(wide);
          out[i * step] = pixel(p[0], p[wide], p[2 * wide], p[3 * wide]);
        }
      }
    }
  }

 private:
  // Blue, green, red, alpha with the colours premultiplied; all zero when fully transparent.
  std::uint32_t pixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) const {
    if (a == 255) return b | (g << 8) | (r << 16) | 0xFF000000u;
    if (a == 0) return 0;
    return premultiplied(b, a) | (premultiplied(g, a) << 8) | (premultiplied(r, a) << 16) | (a << 24);
  }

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
      lookup_[index] = pixel(r, g, b, a);
    }
  }

  const Image& img_;
  const Header& h_;
  std::array<std::uint8_t, 256> ramp_{};
  std::array<std::uint32_t, 256> lookup_{};
};

enum class Outcome { Decoded, InflateFailed, BadFilter };

// Inflates, unfilters and converts the image row by row into the DIB through two row buffers
// (the row and the one above), pass after pass.
class RowDecoder {
 public:
  RowDecoder(const Image& img, cls32bppDIB& dib)
      : h_(img.header), converter_(img), passes_(h_.interlace ? kAdam7 : kWholeImage), passCount_(h_.interlace ? 7 : 1),
        dib_(dib) {
    std::uint64_t widest = 0;
    for (int p = 0; p < passCount_; ++p) widest = std::max(widest, h_.rowBytes(passColumns(h_, passes_[p])));
    row_.resize(std::size_t(widest) + 1);
    prev_.resize(std::size_t(widest) + 1);
  }

  template <typename Rows>
  Outcome run(Rows& rows) {
    const std::size_t step = std::size_t(h_.filterStep());
    for (int p = 0; p < passCount_; ++p) {
      const std::uint64_t cols = passColumns(h_, passes_[p]), count = passRows(h_, passes_[p]);
      if (!cols || !count) continue;
      const std::size_t n = std::size_t(h_.rowBytes(cols));
      std::fill(prev_.begin(), prev_.end(), std::uint8_t(0));
      for (std::uint64_t r = 0; r < count; ++r) {
        if (rows.read(row_.data(), n + 1) == RowRead::Failed) return Outcome::InflateFailed;
        if (!unfilter(row_[0], row_.data() + 1, prev_.data() + 1, n, step) && h_.interlace) return Outcome::BadFilter;
        converter_.convert(row_.data() + 1, cols, pixelAt(passes_[p], r, 0), passes_[p].dx);
        std::swap(row_, prev_);
      }
    }
    return Outcome::Decoded;
  }

 private:
  std::uint32_t* pixelAt(const Pass& pass, std::uint64_t passRow, std::uint64_t passColumn) const {
    const std::uint64_t y = pass.y0 + passRow * std::uint64_t(pass.dy);
    const std::uint64_t x = pass.x0 + passColumn * std::uint64_t(pass.dx);
    return reinterpret_cast<std::uint32_t*>(dib_.BitsPointer() + std::size_t(h_.height - 1 - y) * std::size_t(dib_.ScanWidth())) + x;
  }

  const Header& h_;
  const RowConverter converter_;
  const Pass* passes_;
  int passCount_;
  cls32bppDIB& dib_;
  std::vector<std::uint8_t> row_, prev_;
};

// The built-in inflater over the IDAT data joined in one buffer, into the expected size; the
// fallback when zlib reports an error.
Outcome decodeWithBuiltInInflater(const Image& img, std::uint64_t expected, RowDecoder& decoder) {
  std::vector<std::uint8_t> packed;
  packed.reserve(std::size_t(img.idatBytes));
  for (const auto& chunk : img.idat) packed.insert(packed.end(), chunk.begin(), chunk.end());
  std::unique_ptr<std::uint8_t[]> raw(new (std::nothrow) std::uint8_t[std::size_t(expected)]);
  if (!raw || !inflateZlib(packed, {raw.get(), std::size_t(expected)})) return Outcome::InflateFailed;
  BufferRows rows({raw.get(), std::size_t(expected)});
  return decoder.run(rows);
}

}  // namespace

void decodePng(const std::uint8_t* data, std::size_t size, cls32bppDIB& dib, bool useZlib) {
  dib.DestroyDIB();
  Image img;
  if (!readChunks(data, size, img)) return;
  const std::uint64_t expected = expectedSize(img.header);
  if (expected == 0 || expected > img.idatBytes * kMaxInflateRatio + 1024) return;
  // Every pixel is written below, so the memory is not cleared first.
  if (!dib.initializeForOverwrite(int(img.header.width), int(img.header.height))) return;
  RowDecoder decoder(img, dib);
  Outcome outcome = Outcome::InflateFailed;
  if (useZlib) {
    ZlibRows rows(img.idat);
    outcome = decoder.run(rows);
  }
  if (outcome == Outcome::InflateFailed) outcome = decodeWithBuiltInInflater(img, expected, decoder);
  if (outcome != Outcome::Decoded) {
    dib.DestroyDIB();
    return;
  }
  // These images count as having alpha, as does any whose tRNS chunk was kept.
  dib.setAlpha(hasSeveralSamples(img.header.colorType) || img.haveTrns);
  dib.setImageType(imaging::ImageKind::Png);
}

}  // namespace imaging
