// SPDX-License-Identifier: MIT
#pragma once
// Installs one section of an INF file: the CopyFiles directive with its file lists and "@file"
// entries, DestinationDirs, and SourceDisksFiles with the source folder beside the INF file.
// Other directives are ignored with a warning.
//
// Destinations are a directory id with an optional subfolder ("11", "16412,applications"), or an
// absolute path. Directory ids: 11 the system folder, 10 its parent, 16412 the user's data folder
// ($XDG_DATA_HOME, or ~/.local/share).
//
// All or nothing: every source and every destination is checked before the first copy; the
// copies are staged beside their targets (streamed, synced to disk) and renamed into place only
// when all are staged. On any failure the staged files are removed and the previous files stay
// as they were. Names and subfolders cannot lead out of their destination folder. A menu entry
// (".desktop") gets the absolute paths of programs it names relative to itself (MenuEntry.h).
#include <QString>
#include <QStringList>

namespace inf {

struct InstallFolders {
  QString system;    // directory id 11
  QString dataHome;  // directory id 16412; empty when unknown
};

struct InstallReport {
  QString error;          // why nothing or not everything was installed; empty on success
  QStringList warnings;   // what was ignored
  QStringList installed;  // the full paths written, in order
  bool ok() const { return error.isEmpty(); }
};

InstallReport installSection(const QString& infPath, const QString& section, const InstallFolders& folders);

}  // namespace inf
