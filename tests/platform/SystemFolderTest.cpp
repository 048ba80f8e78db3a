// The system folder setting and its byte-string form.
#include "platform/App.h"
#include "platform/SystemFolder.h"

#include <gtest/gtest.h>

namespace {

class SystemFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { qunsetenv(platform::kSystemFolderVariable); }
  void TearDown() override {
    qunsetenv(platform::kSystemFolderVariable);
    platform::setSystemFolder({});
    platform::app::setPath({});
  }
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

TEST_F(SystemFolderTest, ByteStringCallReportsLengthOrZeroWhenTooSmall) {
  platform::setSystemFolder("/tmp/系统");
  char buffer[16];
  EXPECT_EQ(platform::GetSystemDirectoryA(buffer, sizeof buffer), 9u);  // two double-byte characters
  EXPECT_EQ(QByteArray(buffer), QByteArray("/tmp/\xCF\xB5\xCD\xB3"));
  EXPECT_EQ(platform::GetSystemDirectoryA(buffer, 9), 0u);
  EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
