// SPDX-License-Identifier: MIT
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

// Makes the folder at `path` and any missing folders above it. True when it exists afterwards.
bool makeFolders(const QString& path);

// Gives the entry at `from` the name `to`, replacing a file there. False when it cannot.
bool renameEntry(const QString& from, const QString& to);

// The one way the suite writes a single file. Makes `bytes` the whole contents of the file at
// `path` in one step: they go into a new hidden file beside it (".<name>.saving-<random>"), reach
// the disk, and then take the old file's place by rename. Until that rename the old file is
// untouched, so a save that fails half-way (a full disk, a file-size limit) leaves it as it was and
// removes the new one. A crash leaves the old or the new file whole; at worst the hidden file
// stays beside it. A read-only file is replaced too (its folder decides); the new file keeps the
// old one's permissions, writable by its owner. False when it cannot, with `error` saying why
// when given.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
