// SPDX-License-Identifier: MIT
#pragma once
// Turning the bytes of an HTML file into text. Pages are in the ANSI code page (936) unless a
// byte-order mark or a charset declaration says UTF-8 or UTF-16; a declared gb2312, gbk, gb18030
// or unknown charset also reads as code page 936. Line breaks come out as LF alone.
#include <QByteArray>
#include <QString>

namespace platform {

QString decodeHtmlPage(const QByteArray& bytes);

}  // namespace platform
