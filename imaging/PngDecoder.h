// SPDX-License-Identifier: MIT
#pragma once
// The PNG decoder behind clsPNGParser: chunk walk, inflate, unfilter, Adam7 and conversion to
// premultiplied 32-bit pixels.
#include <cstddef>
#include <cstdint>

class cls32bppDIB;

namespace imaging {

// Decodes the PNG in data[0, size) into `dib`; on any failure the DIB is left empty.
void decodePng(const std::uint8_t* data, std::size_t size, cls32bppDIB& dib, bool useZlib);

}  // namespace imaging
