// SPDX-License-Identifier: MIT
#pragma once
// Straight alpha to premultiplied, as the kit stores every pixel: each colour becomes c × a / 255
// in integer division.
#include <cstdint>
#include <cstring>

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

// One blue-green-red-alpha pixel with straight alpha, premultiplied in place; a fully transparent
// pixel becomes all zero.
inline void premultiplyPixel(std::uint8_t* bgra) {
  const std::uint32_t a = bgra[3];
  if (a == 0) {
    std::memset(bgra, 0, 4);
  } else if (a != 255) {
    for (int c = 0; c < 3; ++c) bgra[c] = std::uint8_t(premultiplied(bgra[c], a));
  }
}

}  // namespace imaging
