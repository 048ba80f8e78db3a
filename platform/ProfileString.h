// SPDX-License-Identifier: MIT
#pragma once
// The INI reader of the platform: a byte-string call with the rules of the Windows profile API.
#include <QByteArrayView>

namespace platform {

// Looks up `key` in `section` (both in code page 936) of the INI file `fileName` (the file
// system's own bytes for its path, see pathBytes) and copies the value into `buffer`, cut to
// `size` - 1 bytes without splitting a double-byte character and followed by a zero byte. Returns the number of bytes copied, the zero byte not counted.
//
// - A UTF-8 byte order mark at the start of the file is skipped.
// - Lines end at CR LF, LF or CR. "[name]" opens a section; "key=value" sets a key; anything
//   else (comments starting with ";", lines without "=") is ignored.
// - Section and key names match without regard to the case of ASCII letters; the first matching
//   section is used, and in it the first matching key.
// - Spaces and tabs around names and values are removed; a value wrapped in one matching pair of
//   double or single quotes loses them.
// - When the file cannot be read, or the section or key is missing, `defaultValue` is copied
//   with its trailing spaces removed.
unsigned GetPrivateProfileStringA(QByteArrayView section, QByteArrayView key,
                                  QByteArrayView defaultValue, char* buffer, unsigned size,
                                  QByteArrayView fileName);

}  // namespace platform
