#pragma once
// Straight alpha to premultiplied, as the kit stores every pixel: each colour becomes c × a / 255
// in integer division.
#include <cstdint>

namespace imaging {

// c × a / 255 in integer division without dividing; exact for every c and a up to 255.
constexpr std::uint32_t premultiplied(std::uint32_t c, std::uint32_t a) {
  const std::uint32_t x = c * a;
  return (x + 1 + (x >> 8)) >> 8;
}

constexpr bool premultipliedIsExact() {
  for (std::uint32_t a = 0; a < 256; ++a)
    for (std::uint32_t c = 0; c < 256; ++c)
      if (premultiplied(c, a) != c * a / 255) return false;
  return true;
}
static_assert(premultipliedIsExact());

}  // namespace imaging
