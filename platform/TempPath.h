// SPDX-License-Identifier: MIT
#pragma once
// The temporary-files folder of the platform: private to the user (mode 0700), created on demand,
// under $XDG_RUNTIME_DIR when that is usable and the system's temporary folder otherwise.
#include <QString>

namespace platform {

// The folder, ending with "/", or an empty text when it cannot be made safe to use (it exists
// and is not a folder, is a symbolic link, or belongs to another user).
QString privateTempFolder();

// The same folder as the file system's own bytes (never the code page), copied into `buffer` with a zero byte after it. Returns its
// length in bytes; when it does not fit in `size` - 1 bytes or the folder cannot be had, returns
// 0 and leaves an empty text in the buffer.
unsigned GetTempPathA(unsigned size, char* buffer);

}  // namespace platform
