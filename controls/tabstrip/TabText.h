// SPDX-License-Identifier: MIT
#pragma once
// Access keys and measured text of tab captions. In a caption "&" marks the next character as
// the access key and "&&" stands for a literal ampersand; the last single "&" counts.
#include <QChar>
#include <QString>

namespace tabstrip {

struct CaptionAccessKey {
  enum Kind { None, Key, MarkerAtEnd } kind = None;  // MarkerAtEnd: the last "&" ends the caption
  QChar key;                                          // upper-cased, for Key
};

CaptionAccessKey accessKeyOf(const QString& caption);

// The text whose width the packed layout measures: "&&" becomes "&", and when an "&" is left
// the last character is dropped (one character's width stands in for the hidden marker).
QString measuredCaption(const QString& caption);

}  // namespace tabstrip
