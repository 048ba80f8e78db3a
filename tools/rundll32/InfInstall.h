#pragma once
// Installs one section of an INF file: the CopyFiles directive with its file lists and "@file"
// entries, DestinationDirs, and SourceDisksFiles with the source folder beside the INF file.
// Other directives are ignored with a warning.
//
// Destinations are a directory id with an optional subfolder ("11", "16412,applications"), or an
// absolute path. Directory ids: 11 the system folder, 10 its parent, 16412 the user's data folder
// ($XDG_DATA_HOME, or ~/.local/share).
//
// Every file is checked before the first one is copied; each copy is written to a temporary file
// in the destination folder and renamed over the target, so a file is either the old or the new
// one. Names and subfolders cannot lead out of their destination folder.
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

// The user's data folder as the desktop defines it.
QString userDataHome();

}  // namespace inf
