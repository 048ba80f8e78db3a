// SPDX-License-Identifier: MIT
#pragma once
// BMP reader: 32-bit uncompressed files directly, the common depths, bit fields at 16 bits and
// run-length encoded files with the kit's own pixel decoder, everything else through the platform
// picture loader; and conversion of bitmap picture objects.
#include "platform/drawing/GdiTypes.h"

#include <QByteArray>

class cls32bppDIB;

class clsBMPParser {
 public:
  bool LoadStream(const QByteArray& inStream, cls32bppDIB& cHost, int streamOffset = 0, int streamLength = 0);
  bool ConvertstdPicTo32bpp(const platform::HPICTURE& stdPic, cls32bppDIB& cHost, int bitCount);

  // Decides from the alpha bytes whether a 32-bit image has alpha and whether it is premultiplied,
  // premultiplying it when it is not; sets Alpha and ImageType (1, 6 or 7).
  static void AnalyseAlpha(cls32bppDIB& cHost);
};
