// SPDX-License-Identifier: MIT
#pragma once
// Finding one key's value in the text of an INI file, touching each byte of the text about once.
#include <QByteArray>
#include <QByteArrayView>

#include <functional>

#include <optional>

namespace platform {

// The value of `key` in the first section named `section` of `text`, without the blanks around it
// and without one pair of matching quotes; nothing when the section or the key is missing. Blanks
// around the two names asked for do not matter.
//
// The rules are those of a line-by-line reader: lines end at CR LF, LF or CR; a line whose first
// non-blank byte is "[" opens a section named by what stands up to its last "]"; a line
// "name = value" sets a key named by what stands before its first "="; names match without regard
// to the case of ASCII letters (the two bytes of a double-byte character are compared as they
// stand); only the first matching section is read, and in it the first matching key.
//
// Instead of splitting every line, the scan looks for the rarest byte of the key and checks each
// place it occurs: the key must begin a line of the section and be followed by "=".
std::optional<QByteArrayView> findProfileValue(QByteArrayView text, QByteArrayView section,
                                               QByteArrayView key);

// Calls `visit(key, value, at)` for each line of the first section named `section` that sets a key,
// by the same rules: the key and value without their blanks, the value without one pair of
// matching quotes, `at` where the line begins in `text`. A key set again is visited again; the
// first of them is the one findProfileValue gives.
void forEachProfileEntry(QByteArrayView text, QByteArrayView section,
                         const std::function<void(QByteArrayView, QByteArrayView, qsizetype)>& visit);

// A name in the form under which names match: ASCII letters outside double-byte characters in
// lower case.
QByteArray foldedProfileName(QByteArrayView name);

}  // namespace platform
