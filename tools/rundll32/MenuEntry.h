// SPDX-License-Identifier: MIT
#pragma once
// Menu entries (freedesktop ".desktop" files) that the installer copies. A component keeps its
// entry beside its INF file and names the program relative to that folder ("../../Oskent"), so
// that the entry is right wherever the folder holding both lies: on installing, a TryExec value
// and an Exec program (its first, unquoted argument) that start with "./" or "../" become the
// absolute path of the program as it is now, written with the entry format's escapes.
#include <QByteArray>
#include <QString>

namespace inf {

bool isMenuEntry(const QString& fileName);

// `entry` with its relative program paths resolved against `entryFolder`; other lines unchanged.
QByteArray withAbsoluteProgramPaths(const QByteArray& entry, const QString& entryFolder);

}  // namespace inf
