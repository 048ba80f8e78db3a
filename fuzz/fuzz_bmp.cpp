// Feeds arbitrary bytes to one image reader; any crash, leak or undefined behaviour is a finding.
#include "imaging/cls32bppDIB.h"
#include "imaging/clsBMPParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  cls32bppDIB dib;
  clsBMPParser().LoadStream(bytes, dib);
  // Read the whole pixel memory, so that a size that does not match the memory shows up.
  volatile std::uint32_t sum = 0;
  for (std::size_t i = 0; dib.handle() && i < std::size_t(dib.ScanWidth()) * std::size_t(dib.Height()); ++i)
    sum = sum + dib.BitsPointer()[i];
  return 0;
}
