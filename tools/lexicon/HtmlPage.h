// SPDX-License-Identifier: MIT
#pragma once
// The program's HTML pages, kept as UTF-8 sources and shipped in the code page.
#include <QByteArray>
#include <QString>

namespace lxdtool {

// The page in code page 936. Fails (with `error` naming the first offending character) when a
// character does not encode, or when the page does not declare the GBK charset in a meta tag.
bool htmlPageInCodePage(const QString& source, QByteArray& page, QString& error);

}  // namespace lxdtool
