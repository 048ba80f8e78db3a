// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the BMP reader.
#include "ReaderTarget.h"

#include "imaging/clsBMPParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzReader(data, size,
                    [](QByteArray& bytes, cls32bppDIB& dib) { clsBMPParser().LoadStream(bytes, dib); });
}
