// SPDX-License-Identifier: MIT
#pragma once
// The system folder: where the INF installer "RunDll32.exe" lives and where components leave the
// marker files that tell the launcher they are installed.
//
// It is a setting. In order of precedence:
//   1. a folder set by setSystemFolder (tests point it at a temporary folder);
//   2. the environment variable SUITE_SYSTEM_FOLDER, when it holds an absolute path;
//   3. for an installed suite (its program folder holds the file "MachineWide", which only
//      `cmake --install` puts there), the user's own folder "tavrel-suite/System" in the user's
//      data folder. It is made on first use, with a link "RunDll32.exe" to the installer of the
//      machine-wide "System" folder, so that each user's components and markers are their own and
//      the installed files stay read-only. A file or a symbolic link the user put in the link's
//      place is left as it is;
//   4. otherwise (a portable runtime folder, such as build/suite or a copy of it) the folder
//      "System" inside the program folder, into which the build puts the INF installer.
// The folder is reported without a trailing separator (except for the root itself).
#include <QString>

namespace platform {

inline constexpr char kSystemFolderVariable[] = "SUITE_SYSTEM_FOLDER";

// The file in the program folder that marks an installed, machine-wide suite.
inline constexpr char kMachineWideMarker[] = "MachineWide";

QString systemFolder();

// An empty text goes back to the environment variable and the default.
void setSystemFolder(const QString& folder);

// The system folder as the file system's own bytes (never the code page), copied into `buffer`
// with a zero byte after it. Returns its length in bytes; when it does not fit in `size` - 1
// bytes, or there is no system folder, returns 0 and leaves an empty text.
unsigned GetSystemDirectoryA(char* buffer, unsigned size);

}  // namespace platform
