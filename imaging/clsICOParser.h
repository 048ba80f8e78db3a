// SPDX-License-Identifier: MIT
#pragma once
// Icon and cursor reader: picks the entry nearest the wanted size and depth and decodes it (PNG
// entries through the PNG reader), with transparency from its alpha or its AND mask.
#include "platform/drawing/GdiTypes.h"

#include <QByteArray>

class cls32bppDIB;

class clsICOParser {
 public:
  // True when the data was recognised as an icon or cursor file, even when no image came out.
  // Settles each entry's bit count into the directory and headers of `inStream` itself.
  bool LoadStream(QByteArray& inStream, int desiredWidth, int desiredHeight, cls32bppDIB& cHost,
                  int streamOffset = 0, int streamLength = 0);
  // Icon picture objects only.
  bool ConvertstdPicTo32bpp(const platform::HPICTURE& stdPic, cls32bppDIB& cHost);
};
