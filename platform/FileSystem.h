#pragma once
// File services. The programs build Windows-style paths ("Data\Base1.lxd"); these accept both
// separators. They need only QtCore, so the suite's tools link them on their own (suite_files).
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The path with every backslash turned into "/".
QString nativePath(const QString& path);

// A path as the file system's own bytes, and back. Byte-string calls that take or give a path use
// these: file names never pass through the code page, so any folder name works.
QByteArray pathBytes(const QString& path);
QString pathFromBytes(QByteArrayView bytes);

// The user's data folder as the desktop defines it: $XDG_DATA_HOME when it is absolute, else
// ".local/share" in the home folder ($HOME, or the account's home folder). Empty when the user has
// no home folder.
QString userDataHome();

// True when the file system has an entry at `path`: a file of any kind (hidden, read-only) or a
// folder. Any failure, a missing parent folder among them, gives false.
bool entryExists(const QString& path);

// The whole contents of the file at `path`; nothing when it cannot be opened.
std::optional<QByteArray> readWholeFile(const QString& path);

// Makes `bytes` the whole contents of the file at `path`, created or emptied first. False when
// the file cannot be opened or not all of it was written.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

// Puts a new file with `bytes` in place of whatever file is at `path`, a read-only one included.
// False, with the old file possibly gone, when the old one cannot be removed or the new one written.
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
