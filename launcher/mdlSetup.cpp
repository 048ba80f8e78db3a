// SPDX-License-Identifier: MIT
#include "launcher/mdlSetup.h"

#include "common/mdlCommon.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/SystemFolder.h"

namespace Oskent::mdlSetup {

QString GetSystemFolder() {
  constexpr unsigned kBufferSize = 255;
  // The returned length, not a terminating zero, sets how many bytes become the path; a length of
  // zero gives an empty folder.
  char buffer[kBufferSize] = {};
  const unsigned length = platform::GetSystemDirectoryA(buffer, kBufferSize);
  return platform::pathFromBytes(QByteArrayView(buffer, length));
}

QString GetFileNamePart(const QString& path) {
  // "C:\\Dict\\App.exe" gives "App.exe"; "App.exe" comes back whole; "C:\\Dict\\" gives an empty
  // string.
  const qsizetype lastBackslash = path.lastIndexOf(u'\\');
  return lastBackslash < 0 ? path : path.sliced(lastBackslash + 1);
}

// GetSystemFolder is not cached, so the folder is asked of the platform again on every call.
QString installerPath() { return mdlCommon::CombinePath(GetSystemFolder(), kInstallerName); }

QStringList installerArguments(const QString& infPath) {
  return {QStringLiteral("SetupAPI,InstallHinfSection"), QStringLiteral("DefaultInstall"),
          QStringLiteral("132"), infPath};
}

void InstallComponent(const QString& infPath) {
  // Each component's installer runs to its end before the next component is taken up.
  platform::runProgramAndWait(installerPath(), installerArguments(infPath));
}

}  // namespace Oskent::mdlSetup
