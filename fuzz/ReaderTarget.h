// SPDX-License-Identifier: MIT
#pragma once
// The body of each single-reader fuzz target: arbitrary bytes through one image reader into a
// DIB, then a read of the whole pixel memory, so that a size that does not match the memory
// shows up. Any crash, leak or undefined behaviour is a finding.
#include "imaging/cls32bppDIB.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// `load(bytes, dib)` runs the reader under test.
template <typename Load>
int fuzzReader(const std::uint8_t* data, std::size_t size, Load load) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  cls32bppDIB dib;
  load(bytes, dib);
  volatile std::uint32_t sum = 0;
  for (std::size_t i = 0; dib.handle() && i < std::size_t(dib.ScanWidth()) * std::size_t(dib.Height()); ++i)
    sum = sum + dib.BitsPointer()[i];
  return 0;
}
