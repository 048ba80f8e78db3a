// SPDX-License-Identifier: MIT
#pragma once
// GIF reader: the first image, at its own size, with transparency by colour index.
#include <QByteArray>

class cls32bppDIB;

class clsGIFParser {
 public:
  // True when the data was recognised as GIF (even when no image came out, so that no other
  // reader sees it); false otherwise.
  bool LoadStream(const QByteArray& inStream, cls32bppDIB& cHost, int streamOffset = 0, int streamLength = 0);
};
