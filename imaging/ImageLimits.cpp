// SPDX-License-Identifier: MIT
#include "imaging/ImageLimits.h"

#include "platform/drawing/Bitmap.h"

#include <algorithm>
#include <atomic>

namespace imaging {
namespace {
std::atomic<std::int64_t> limit{kDefaultMaxImagePixels};
}

std::int64_t maxImagePixels() { return limit.load(std::memory_order_relaxed); }

void setMaxImagePixels(std::int64_t pixels) {
  // Zero or negative input restores the 64-megapixel default, and larger values are cut to the
  // drawing layer's bitmap cap.
  limit.store(pixels < 1 ? kDefaultMaxImagePixels : std::min(pixels, platform::kMaxBitmapPixels),
              std::memory_order_relaxed);
}

bool imageSizeAllowed(std::int64_t width, std::int64_t height) {
  // Each side is checked alone before the product is taken; for example, 8192 × 8192 = 67,108,864
  // passes the default limit exactly.
  return width > 0 && height > 0 && width <= maxImagePixels() && height <= maxImagePixels() &&
         width * height <= maxImagePixels();
}

}  // namespace imaging
