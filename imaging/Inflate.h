// SPDX-License-Identifier: MIT
#pragma once
// The built-in RFC 1951 inflater, used when zlib's inflater reports an error: stored,
// fixed-Huffman and dynamic-Huffman blocks after the 2-byte zlib header; the Adler-32 trailer is
// not verified and output beyond the buffer is dropped.
#include <cstddef>
#include <cstdint>
#include <span>

namespace imaging {

// Inflates the zlib stream `in` into `out`. True when the final block ended inside the data and
// `out` was filled completely.
bool inflateZlib(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

}  // namespace imaging
