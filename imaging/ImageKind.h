// SPDX-License-Identifier: MIT
#pragma once
// The codes of cls32bppDIB: the kind of source an image came from, as ImageType holds it (the
// numbers 1 to 4 are the platform's picture types), and the modes of ScaleImage.
namespace imaging {

enum class ImageKind : int {
  None = 0,
  Bitmap = 1,                // no alpha: up to 24 bits, a raster the picture loader decodes, or all alpha 0
  Metafile = 2,              // drawn into the image
  MaskedIcon = 3,            // transparency from the AND mask
  EnhancedMetafile = 4,      // drawn into the image
  MaskedCursor = 5,          // transparency from the AND mask
  StraightAlphaBitmap = 6,   // 32 bits, premultiplied while loading
  PremultipliedBitmap = 7,   // 32 bits, already premultiplied
  AlphaIcon = 8,             // 32 bits with its own alpha channel
  Gif = 9,                   // the first image
  Png = 10,
  PngIconOrCursor = 11,      // the chosen entry is stored as PNG
  AlphaCursor = 12,          // 32 bits with its own alpha channel
};

// How cls32bppDIB::ScaleImage sizes an image into a box; any other mode keeps the image's own size.
enum ScaleMode : int {
  kScaleToFit = 0,           // the largest size inside the box with the image's aspect ratio
  kScaleDownToFit = 1,       // as kScaleToFit, never larger than the image
  kScaleToBox = 2,           // the box itself
};

}  // namespace imaging
