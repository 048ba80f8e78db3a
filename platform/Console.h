// SPDX-License-Identifier: MIT
#pragma once
// The program's command line and its standard output, usable before any window system starts.
#include <QString>
#include <QStringList>

namespace platform {

// The arguments after the program's name, decoded as the system's locale encodes file names.
QStringList programArguments(int argc, char** argv);

// Writes text to standard output or standard error in the locale's encoding, flushed at once.
void writeStandardOutput(const QString& text);
void writeStandardError(const QString& text);

}  // namespace platform
