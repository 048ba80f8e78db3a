#pragma once
// The system folder: where the INF installer "RunDll32.exe" lives and where components leave the
// marker files that tell the launcher they are installed.
//
// It is a setting. In order of precedence:
//   1. a folder set by setSystemFolder (tests point it at a temporary folder);
//   2. the environment variable SUITE_SYSTEM_FOLDER, when it holds an absolute path;
//   3. the default: the folder "System" inside the program folder, into which the build installs
//      the INF installer.
// The folder is reported without a trailing separator (except for the root itself).
#include <QString>

namespace platform {

inline constexpr char kSystemFolderVariable[] = "SUITE_SYSTEM_FOLDER";

QString systemFolder();

// An empty text goes back to the environment variable and the default.
void setSystemFolder(const QString& folder);

// The system folder in code page 936, copied into `buffer` with a zero byte after it. Returns its
// length in bytes; when it does not fit in `size` - 1 bytes, returns 0 and leaves an empty text.
unsigned GetSystemDirectoryA(char* buffer, unsigned size);

}  // namespace platform
