#include "platform/InstanceGuard.h"

#include "support/TempDir.h"

#include <QFile>
#include <QLocalSocket>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using platform::InstanceGuard;
using suite::test::TempDir;

// Each test gets its own runtime folder, so its locks and sockets are its own.
class Instances : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

  QString socketPath(const QString& name) const { return runtime.file("tavrel-suite/instance-" + name + ".sock"); }

  TempDir runtime;
  QByteArray saved;
};

TEST_F(Instances, OnlyTheFirstHoldsTheLockUntilItEnds) {
  auto first = std::make_unique<InstanceGuard>("Tavrel");
  EXPECT_FALSE(first->anotherIsRunning());
  EXPECT_TRUE(InstanceGuard("Tavrel").anotherIsRunning());
  EXPECT_FALSE(InstanceGuard("Oskent").anotherIsRunning());  // another program's title

  first.reset();
  EXPECT_FALSE(InstanceGuard("Tavrel").anotherIsRunning());
}

TEST_F(Instances, TitlesBecomeSafeFileNames) {
  InstanceGuard guard("汉 / ..");
  EXPECT_FALSE(guard.anotherIsRunning());
  EXPECT_TRUE(QFile::exists(socketPath("e6b189202f202e2e")));
}

TEST_F(Instances, AStaleSocketFromACrashIsReplaced) {
  runtime.write("tavrel-suite/instance-Tavrel.sock", "left behind");
  InstanceGuard first("Tavrel");
  ASSERT_FALSE(first.anotherIsRunning());
  QLocalSocket client;
  client.connectToServer(socketPath("Tavrel"));
  EXPECT_TRUE(client.waitForConnected(2000));
}

TEST_F(Instances, ActivationRequestWithoutARunningInstanceFails) {
  EXPECT_FALSE(InstanceGuard::requestActivation("Tavrel", "Tavrel"));
  { InstanceGuard ended("Tavrel"); }  // a lock file left by an instance that has ended
  EXPECT_FALSE(InstanceGuard::requestActivation("Tavrel", "Tavrel"));
}

}  // namespace
