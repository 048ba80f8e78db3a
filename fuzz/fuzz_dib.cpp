// SPDX-License-Identifier: MIT
// The DIB's common loader over arbitrary bytes: PNG, GIF, icon, BMP and the platform loader in turn.
#include "imaging/cls32bppDIB.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cls32bppDIB dib;
  dib.LoadPicture_Stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), 16, 16);
  return 0;
}
