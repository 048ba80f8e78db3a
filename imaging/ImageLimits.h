// SPDX-License-Identifier: MIT
#pragma once
// How large an image the readers decode. Every reader checks a size that a file declares against
// this limit before it allocates the pixel memory, so a small file cannot claim gigabytes.
#include <cstdint>

namespace imaging {

// 64 megapixels (8192 × 8192, 256 MiB of 32-bit pixels).
constexpr std::int64_t kDefaultMaxImagePixels = std::int64_t(64) << 20;

// The limit in pixels for the whole program. Callers that need larger images raise it; values
// below 1 restore the default, and it never passes the drawing layer's own bitmap cap.
std::int64_t maxImagePixels();
void setMaxImagePixels(std::int64_t pixels);

// Whether a width × height image may be decoded (both positive and within the limit).
bool imageSizeAllowed(std::int64_t width, std::int64_t height);

}  // namespace imaging
