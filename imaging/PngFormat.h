// SPDX-License-Identifier: MIT
#pragma once
// What the PNG reader and writer (and the icon reader, for PNG entries) share: the signature, the
// colour types and the row filter types.
#include <cstdint>
#include <cstring>

namespace imaging::png {

inline constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

inline bool startsWithSignature(const std::uint8_t* data, std::size_t size) {
  return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

// The IHDR colour type.
enum class ColorType : std::uint8_t {
  Greyscale = 0,
  Truecolor = 2,
  IndexedColor = 3,
  GreyscaleAlpha = 4,
  TruecolorAlpha = 6,
};

// The filter type byte that starts each row.
enum class FilterType : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

}  // namespace imaging::png
