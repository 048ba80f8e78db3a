#pragma once
// File services. The programs build Windows-style paths ("Data\Base1.lxd"); these accept both
// separators.
#include <QString>

namespace platform {

// The path with every backslash turned into "/".
QString nativePath(const QString& path);

// True when the file system has an entry at `path`: a file of any kind (hidden, read-only) or a
// folder. Any failure, a missing parent folder among them, gives false.
bool entryExists(const QString& path);

}  // namespace platform
