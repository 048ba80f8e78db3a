// SPDX-License-Identifier: MIT
#include "ProfileString.h"

#include "CodePage.h"
#include "FileSystem.h"
#include "MappedFile.h"
#include "ProfileScan.h"

#include <cstring>

namespace platform {
namespace {

// Copies `value` into the buffer, cut so that no double-byte character is split.
unsigned copyOut(QByteArrayView value, char* buffer, unsigned size) {
  if (size == 0) return 0;
  const qsizetype room = size - 1;
  qsizetype n = 0;
  while (n < value.size()) {
    const qsizetype step = (isLeadByte(static_cast<unsigned char>(value[n])) && n + 1 < value.size()) ? 2 : 1;
    if (n + step > room) break;
    n += step;
  }
  if (n > 0) std::memcpy(buffer, value.data(), n);  // an empty value may have no data at all
  buffer[n] = '\0';
  return static_cast<unsigned>(n);
}

// The text after a UTF-8 byte order mark at its start, which some editors write.
QByteArrayView withoutByteOrderMark(QByteArrayView text) {
  return text.startsWith("\xEF\xBB\xBF") ? text.sliced(3) : text;
}

}  // namespace

unsigned GetPrivateProfileStringA(QByteArrayView section, QByteArrayView key,
                                  QByteArrayView defaultValue, char* buffer, unsigned size,
                                  QByteArrayView fileName) {
  const MappedFile file(pathFromBytes(fileName));
  if (auto value = findProfileValue(withoutByteOrderMark(file.bytes()), section, key))
    return copyOut(*value, buffer, size);
  QByteArrayView fallback = defaultValue;
  while (!fallback.isEmpty() && fallback.back() == ' ') fallback.chop(1);
  return copyOut(fallback, buffer, size);
}

}  // namespace platform
