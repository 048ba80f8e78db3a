// SPDX-License-Identifier: MIT
#include "Inflate.h"

#include <array>

namespace imaging {
namespace {

// The longest code length deflate allows, so count arrays have 16 slots and decoding reads at most
// 15 bits a symbol.
constexpr int kMaxBits = 15;

// The block types of a deflate stream, from the two bits after each block's last-block bit.
enum BlockType : int { kStoredBlock = 0, kFixedCodesBlock = 1, kDynamicCodesBlock = 2 };

// Bits come least significant first; for example, bits(3) on the byte 10110101 gives 101 = 5 and
// keeps 10110 for the next call.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> in) : in_(in) {}
  // -1 when the data runs out.
  int bits(int count) {
    while (have_ < count) {
      if (pos_ >= in_.size()) return -1;
      buffer_ |= std::uint32_t(in_[pos_++]) << have_;
      have_ += 8;
    }
    const int value = int(buffer_ & ((1u << count) - 1));
    buffer_ >>= count;
    have_ -= count;
    return value;
  }
  // bits() refills only while fewer bits than asked are held, so fewer than 8 remain afterwards,
  // all from the last byte consumed; dropping them lands on the next whole byte.
  void alignToByte() {
    buffer_ = 0;
    have_ = 0;
  }
  std::size_t position() const { return pos_; }
  // Moves past raw bytes without the bit buffer, which is only consistent right after alignToByte.
  void skip(std::size_t n) { pos_ += n; }
  std::span<const std::uint8_t> data() const { return in_; }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  std::uint32_t buffer_ = 0;
  int have_ = 0;
};

// A canonical Huffman code: symbol counts per length and symbols in code order.
struct Huffman {
  std::array<std::uint16_t, kMaxBits + 1> count{};
  std::array<std::uint16_t, 288> symbol{};

  // False when the lengths over-subscribe the code.
  bool build(const std::uint8_t* lengths, int n) {
    // Each call rebuilds from scratch, so dynamicBlock can reuse one object for the code-length
    // code and then the literal code.
    count.fill(0);
    for (int i = 0; i < n; ++i) ++count[lengths[i]];
    // Length 0 marks an unused symbol and takes no code.
    count[0] = 0;
    // left counts the codes still free at each length and doubles per length; for example, lengths
    // {1,1,1} give 2 - 3 = -1 and fail. An incomplete code is accepted.
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
      left = 2 * left - count[len];
      if (left < 0) return false;
    }
    std::array<std::uint16_t, kMaxBits + 2> offset{};
    // offset[len] is where symbols of that length start, so symbols end up sorted by length, then
    // by value.
    for (int len = 1; len <= kMaxBits; ++len) offset[len + 1] = std::uint16_t(offset[len] + count[len]);
    for (int i = 0; i < n; ++i)
      if (lengths[i]) symbol[offset[lengths[i]]++] = std::uint16_t(i);
    return true;
  }

  // The next symbol, or -1 on running out of data or an unused code.
  int decode(BitReader& r) const {
    // Code bits are read one at a time, first bit highest. For lengths A=1, B=2, C=2, the input 1
    // then 0 gives code 2 at length 2, first 2, index 1, so symbol[1] = B.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      const int bit = r.bits(1);
      if (bit < 0) return -1;
      code |= bit;
      const int n = count[len];
      if (code - n < first) return symbol[std::size_t(index + (code - first))];
      index += n;
      first = (first + n) << 1;
      code <<= 1;
    }
    return -1;
  }
};

// Bases and extra-bit counts for length symbols 257 to 285; 285 stands for 258 with no extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Bases and extra-bit counts for the 30 distance symbols, up to 24577 plus 13 extra bits.
constexpr std::array<std::uint16_t, 30> kDistBase = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                     33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Counts every byte, even those past the buffer, so distances stay measured against the full
// stream.
class Output {
 public:
  explicit Output(std::span<std::uint8_t> out) : out_(out) {}
  void put(std::uint8_t b) {
    if (pos_ < out_.size()) out_[pos_] = b;
    ++pos_;
  }
  // False when the distance reaches before the start of the output.
  bool copy(std::size_t distance, int length) {
    if (distance > pos_) return false;
    for (int i = 0; i < length; ++i) {
      // Recomputed each step, so overlapping copies repeat new bytes; distance 1 and length 4
      // write the last byte four times. Sources past the buffer read as 0.
      const std::size_t from = pos_ - distance;
      put(from < out_.size() ? out_[from] : 0);
    }
    return true;
  }
  bool full() const { return pos_ >= out_.size(); }

 private:
  std::span<std::uint8_t> out_;
  std::size_t pos_ = 0;
};

bool codes(BitReader& r, Output& out, const Huffman& lengths, const Huffman& distances) {
  for (;;) {
    int sym = lengths.decode(r);
    if (sym < 0) return false;
    if (sym < 256) {
      out.put(std::uint8_t(sym));
      continue;
    }
    if (sym == 256) return true;
    sym -= 257;
    // Symbols 286 and 287 have codes in the fixed table but no length.
    if (sym >= 29) return false;
    const int extra = r.bits(kLengthExtra[std::size_t(sym)]);
    if (extra < 0) return false;
    const int length = kLengthBase[std::size_t(sym)] + extra;
    const int dsym = distances.decode(r);
    if (dsym < 0 || dsym >= 30) return false;
    const int dextra = r.bits(kDistExtra[std::size_t(dsym)]);
    if (dextra < 0) return false;
    if (!out.copy(std::size_t(kDistBase[std::size_t(dsym)] + dextra), length)) return false;
    // Output beyond the buffer is dropped; stop early once nothing more can land in it.
    if (out.full()) return true;
  }
}

bool stored(BitReader& r, Output& out) {
  r.alignToByte();
  const auto d = r.data();
  const std::size_t p = r.position();
  if (p + 4 > d.size()) return false;
  // LEN and NLEN are little-endian, and NLEN must be the complement; for example, LEN 0x0005 needs
  // NLEN 0xFFFA.
  const unsigned len = d[p] | (d[p + 1] << 8);
  const unsigned nlen = d[p + 2] | (d[p + 3] << 8);
  if (len != (~nlen & 0xFFFF) || p + 4 + len > d.size()) return false;
  for (unsigned i = 0; i < len; ++i) out.put(d[p + 4 + i]);
  r.skip(4 + len);
  return true;
}

bool fixedBlock(BitReader& r, Output& out) {
  // The fixed tables are built on first use; static initialisation runs once even across threads.
  static const auto tables = [] {
    std::array<std::uint8_t, 288> l{};
    for (int i = 0; i < 288; ++i) l[std::size_t(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> d{};
    d.fill(5);
    std::pair<Huffman, Huffman> t;
    t.first.build(l.data(), 288);
    t.second.build(d.data(), 30);
    return t;
  }();
  return codes(r, out, tables.first, tables.second);
}

bool dynamicBlock(BitReader& r, Output& out) {
  const int nlen = r.bits(5), ndist = r.bits(5), ncode = r.bits(4);
  if (nlen < 0 || ndist < 0 || ncode < 0) return false;
  const int litCount = nlen + 257, distCount = ndist + 1, codeCount = ncode + 4;
  // 29 literal/length bases plus 256 literals and the end code allow at most 286, and at most 30
  // distance codes.
  if (litCount > 286 || distCount > 30) return false;
  static constexpr std::array<std::uint8_t, 19> order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  // Literal and distance lengths sit back to back, so a repeat run may cross from one into the
  // other; 320 holds the most possible, 316.
  std::array<std::uint8_t, 320> lengths{};
  for (int i = 0; i < codeCount; ++i) {
    const int v = r.bits(3);
    if (v < 0) return false;
    lengths[order[std::size_t(i)]] = std::uint8_t(v);
  }
  Huffman lencode, distcode;
  if (!lencode.build(lengths.data(), 19)) return false;
  lengths.fill(0);
  int index = 0;
  while (index < litCount + distCount) {
    const int sym = lencode.decode(r);
    if (sym < 0) return false;
    if (sym < 16) {
      lengths[std::size_t(index++)] = std::uint8_t(sym);
      continue;
    }
    int repeat, value = 0;
    if (sym == 16) {
      // A copy of the previous length needs one to exist.
      if (index == 0) return false;
      value = lengths[std::size_t(index - 1)];
      repeat = r.bits(2);
      if (repeat < 0) return false;
      repeat += 3;
    } else {
      // Symbol 17 gives 3 to 10 zeros and symbol 18 gives 11 to 138.
      repeat = r.bits(sym == 17 ? 3 : 7);
      if (repeat < 0) return false;
      repeat += sym == 17 ? 3 : 11;
    }
    if (index + repeat > litCount + distCount) return false;
    while (repeat--) lengths[std::size_t(index++)] = std::uint8_t(value);
  }
  // Without a code for end-of-block (256) the block could never finish.
  if (lengths[256] == 0) return false;
  if (!lencode.build(lengths.data(), litCount)) return false;
  if (!distcode.build(lengths.data() + litCount, distCount)) return false;
  return codes(r, out, lencode, distcode);
}

}  // namespace

bool inflateZlib(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  if (in.size() < 2) return false;
  // The two zlib header bytes are skipped without being checked.
  BitReader r(in.subspan(2));
  Output o(out);
  for (;;) {
    const int last = r.bits(1);
    const int type = r.bits(2);
    if (last < 0 || type < 0) return false;
    bool ok = false;
    switch (type) {
      case kStoredBlock: ok = stored(r, o); break;
      case kFixedCodesBlock: ok = fixedBlock(r, o); break;
      case kDynamicCodesBlock: ok = dynamicBlock(r, o); break;
      default: return false;
    }
    if (!ok) return false;
    // Stops as soon as the buffer is full, even with blocks left; a last block that leaves it
    // short fails.
    if (last || o.full()) return o.full();
  }
}

}  // namespace imaging
