// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the ICO reader.
#include "ReaderTarget.h"

#include "imaging/clsICOParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzReader(data, size,
                    [](QByteArray& bytes, cls32bppDIB& dib) { clsICOParser().LoadStream(bytes, 0, 0, dib); });
}
