// SPDX-License-Identifier: MIT
// The system folder setting, its per-user form for an installed suite, and its byte-string form.
#include "platform/App.h"
#include "platform/SystemFolder.h"

#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using suite::test::TempDir;

class SystemFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { qunsetenv(platform::kSystemFolderVariable); }
  void TearDown() override {
    platform::setSystemFolder({});
    platform::app::setPath({});
  }

  suite::test::EnvironmentSetting systemFolder_{platform::kSystemFolderVariable};
  suite::test::EnvironmentSetting dataHome_{"XDG_DATA_HOME"};
};

TEST_F(SystemFolderTest, SettingThenEnvironmentThenDefault) {
  platform::app::setPath("/opt/suite");
  EXPECT_EQ(platform::systemFolder(), "/opt/suite/System");
  qputenv(platform::kSystemFolderVariable, "relative/ignored");
  EXPECT_EQ(platform::systemFolder(), "/opt/suite/System");
  qputenv(platform::kSystemFolderVariable, "/srv/system/");
  EXPECT_EQ(platform::systemFolder(), "/srv/system");
  platform::setSystemFolder("/tmp/test system//");
  EXPECT_EQ(platform::systemFolder(), "/tmp/test system");
  platform::setSystemFolder("/");
  EXPECT_EQ(platform::systemFolder(), "/");
}

// An installed suite (marked by the file "MachineWide" beside the programs) gives each user a
// folder of their own, linked to the one installer; the installed folder is never written.
TEST_F(SystemFolderTest, InstalledSuiteHasAPerUserFolderLinkedToItsInstaller) {
  TempDir dir;
  const QString suite = dir.mkdir("prefix/lib/tavrel-suite");
  const QString installer = dir.write("prefix/lib/tavrel-suite/System/RunDll32.exe", "#!/bin/sh\n");
  platform::app::setPath(suite);
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file("用户 ü/data")));
  EXPECT_EQ(platform::systemFolder(), suite + "/System");  // portable until marked

  dir.write("prefix/lib/tavrel-suite/MachineWide", "installed");
  const QString own = dir.file("用户 ü/data/tavrel-suite/System");
  EXPECT_EQ(platform::systemFolder(), own);
  EXPECT_EQ(QFileInfo(own + "/RunDll32.exe").symLinkTarget(), installer);

  // The link the suite made for an installation elsewhere is pointed at this one.
  const QString oldSuite = dir.mkdir("old/lib/tavrel-suite");
  dir.write("old/lib/tavrel-suite/MachineWide", "installed");
  platform::app::setPath(oldSuite);
  EXPECT_EQ(platform::systemFolder(), own);
  EXPECT_EQ(QFileInfo(own + "/RunDll32.exe").symLinkTarget(), oldSuite + "/System/RunDll32.exe");
  platform::app::setPath(suite);
  EXPECT_EQ(platform::systemFolder(), own);
  EXPECT_EQ(QFileInfo(own + "/RunDll32.exe").symLinkTarget(), installer);

  // A link or a file the user put there stays as it is.
  QFile::remove(own + "/RunDll32.exe");
  const QString usersTool = dir.write("tools/my-installer", "#!/bin/sh\n");
  ASSERT_TRUE(QFile::link(usersTool, own + "/RunDll32.exe"));
  EXPECT_EQ(platform::systemFolder(), own);
  EXPECT_EQ(QFileInfo(own + "/RunDll32.exe").symLinkTarget(), usersTool);
  QFile::remove(own + "/RunDll32.exe");
  dir.write("用户 ü/data/tavrel-suite/System/RunDll32.exe", "mine");
  EXPECT_EQ(platform::systemFolder(), own);
  EXPECT_FALSE(QFileInfo(own + "/RunDll32.exe").isSymLink());

  // The environment variable still wins.
  qputenv(platform::kSystemFolderVariable, "/srv/system");
  EXPECT_EQ(platform::systemFolder(), "/srv/system");
}

// The path goes out as the file system's bytes: a folder named outside code page 936 survives.
TEST_F(SystemFolderTest, ByteStringCallGivesNativeBytesOrZeroWhenTooSmall) {
  platform::setSystemFolder("/tmp/jörg/系统");
  const QByteArray native = QFile::encodeName("/tmp/jörg/系统");
  char buffer[32];
  EXPECT_EQ(platform::GetSystemDirectoryA(buffer, sizeof buffer), unsigned(native.size()));
  EXPECT_EQ(QByteArray(buffer), native);
  EXPECT_EQ(platform::GetSystemDirectoryA(buffer, unsigned(native.size())), 0u);
  EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
