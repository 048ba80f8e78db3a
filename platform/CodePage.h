// SPDX-License-Identifier: MIT
#pragma once
// The ANSI code page of the suite is fixed to code page 936 (GBK). Every file, INI value and
// byte-string call converts through these two functions; nothing else converts.
#include <QByteArray>
#include <QString>

namespace platform {

// Text to code page 936. A character that has no encoding becomes one "?" (a surrogate pair is
// one character); the conversion never stops in the middle.
QByteArray toAnsi(QStringView text);

// Code page 936 to text. Each byte that starts no valid sequence becomes one U+FFFD and the
// conversion goes on with the next byte.
QString fromAnsi(QByteArrayView bytes);

// True when `byte` can start a double-byte character of code page 936.
constexpr bool isLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

}  // namespace platform
