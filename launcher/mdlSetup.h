// SPDX-License-Identifier: MIT
#pragma once
// The set-up module: the system folder, file names of paths, and running the INF installer.
#include <QString>
#include <QStringList>

namespace Oskent::mdlSetup {

// The name of the INF installer in the system folder.
inline const QString kInstallerName = QStringLiteral("RunDll32.exe");

// The system folder as the platform reports it; empty when it cannot be had.
QString GetSystemFolder();

// What follows the last backslash of `path` (empty when it ends with one); the whole path when
// it has none. Only the backslash separates.
QString GetFileNamePart(const QString& path);

// The system folder joined with "RunDll32.exe".
QString installerPath();

// The installer's arguments for one INF file: "SetupAPI,InstallHinfSection", "DefaultInstall",
// "132" and the INF path, each handed over as one argument so that blanks in the path are safe.
QStringList installerArguments(const QString& infPath);

// Runs the INF installer for `infPath` and returns when it has ended, handling window events
// meanwhile. An installer that cannot be started is passed over; its exit code is not looked at.
void InstallComponent(const QString& infPath);

}  // namespace Oskent::mdlSetup
