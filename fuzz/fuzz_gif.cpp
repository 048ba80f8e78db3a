// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the GIF reader.
#include "ReaderTarget.h"

#include "imaging/clsGIFParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzReader(data, size,
                    [](QByteArray& bytes, cls32bppDIB& dib) { clsGIFParser().LoadStream(bytes, dib); });
}
