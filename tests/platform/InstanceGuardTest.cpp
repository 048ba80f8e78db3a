// SPDX-License-Identifier: MIT
#include "platform/InstanceGuard.h"
#include "platform/LocalSocket.h"

#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::InstanceGuard;
using suite::test::TempDir;

// Each test gets its own runtime folder, so its locks and sockets are its own.
class Instances : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
  }

  QString socketPath(const QString& name) const { return runtime.file("tavrel-suite/instance-" + name + ".sock"); }

  // A connection to the socket at `path`, or -1.
  static int connectTo(const QString& path) { return platform::localsocket::connectTo(QFile::encodeName(path), 0); }

  TempDir runtime;
  suite::test::EnvironmentSetting runtimeSetting{"XDG_RUNTIME_DIR", runtime.path()};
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

TEST_F(Instances, AStaleSocketFromACrashIsReplacedByAnOwnerOnlyOne) {
  runtime.write("tavrel-suite/instance-Tavrel.sock", "left behind");
  InstanceGuard first("Tavrel");
  ASSERT_FALSE(first.anotherIsRunning());
  const int client = connectTo(socketPath("Tavrel"));
  EXPECT_GE(client, 0);
  if (client >= 0) ::close(client);

  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(socketPath("Tavrel")).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(Instances, ActivationRequestWithoutARunningInstanceFails) {
  EXPECT_FALSE(InstanceGuard::requestActivation("Tavrel", "Tavrel"));
  { InstanceGuard ended("Tavrel"); }  // a lock file left by an instance that has ended
  EXPECT_FALSE(InstanceGuard::requestActivation("Tavrel", "Tavrel"));
}

// The first instance answers from its event loop, so the requests run on another thread while
// this one keeps the loop turning. Two peers stay connected until the requests are done, one
// silent and one that stops halfway through its line: neither may hold up the answers.
TEST_F(Instances, AnswersRequestsWhilePeersStaySilent) {
  const QString title = "Tavrel Instance Test " + QString(5000, u'x');
  QWidget window;
  window.setWindowTitle(title);
  window.show();
  InstanceGuard first("Tavrel");
  ASSERT_FALSE(first.anotherIsRunning());
  const int silent = connectTo(socketPath("Tavrel"));
  const int halfway = connectTo(socketPath("Tavrel"));
  ASSERT_GE(silent, 0);
  ASSERT_GE(halfway, 0);
  ASSERT_EQ(::send(halfway, "Tavrel", 6, MSG_NOSIGNAL), 6);

  struct Case {
    QString caption;
    bool activated;
  };
  const std::vector<Case> cases = {
      {"Tavrel Instance Test", true},  // the start of the window's caption
      {"No such window", false},
      {title, false},  // a line over 4 KiB is not read to its end, let alone answered
  };
  auto answers = std::async(std::launch::async, [&] {
    std::vector<bool> activated;
    for (const Case& c : cases) activated.push_back(InstanceGuard::requestActivation("Tavrel", c.caption));
    ::close(silent);
    ::close(halfway);
    return activated;
  });
  while (answers.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    QCoreApplication::processEvents();

  const std::vector<bool> activated = answers.get();
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(activated[i], cases[i].activated) << cases[i].caption.left(40).toStdString();
}

// Asks `title`'s running instance, from another thread, to activate the window `caption` while
// this thread keeps the event loop turning for the answer.
bool activationAnswered(const QString& title, const QString& caption, const QString& message = {}) {
  auto answer = std::async(std::launch::async, [&] { return InstanceGuard::requestActivation(title, caption, message); });
  while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) QCoreApplication::processEvents();
  return answer.get();
}

// A request may carry a message: the first instance hands it to its receiver once the window is
// activated, from the event loop; a request that activated nothing hands nothing on. What peers
// send is untrusted: a message that does not decode is dropped, binary junk is no caption, and an
// over-long message is cut.
TEST_F(Instances, HandsMessagesOnAndDropsWhatDoesNotDecode) {
  QWidget window;
  window.setWindowTitle("Tavrel Messages");
  window.show();
  InstanceGuard first("Tavrel");
  ASSERT_FALSE(first.anotherIsRunning());
  QStringList received;
  InstanceGuard::setMessageReceiver([&](const QString& message) { received.append(message); });

  EXPECT_TRUE(activationAnswered("Tavrel", "Tavrel Messages", "lookup:词\n\t"));
  EXPECT_TRUE(activationAnswered("Tavrel", "Tavrel Messages", QString(2000, u'词')));
  EXPECT_FALSE(activationAnswered("Tavrel", "No such window", "lookup:x"));
  // Lines as a hostile peer of the same user may send them.
  for (const QByteArray& line : {QByteArray("Tavrel Messages\t!!not base64!!\n"), QByteArray("\t\t\t\n"),
                                QByteArray("\xff\xfe\x00\x01\tAAAA\n", 10), QByteArray("Tavrel Messages\tAAAA\n")}) {
    const int peer = connectTo(socketPath("Tavrel"));
    ASSERT_GE(peer, 0);
    EXPECT_EQ(::send(peer, line.constData(), static_cast<size_t>(line.size()), MSG_NOSIGNAL), line.size());
    const auto answer = std::async(std::launch::async, [peer] { return platform::localsocket::receiveLine(peer, 5000); });
    while (answer.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) QCoreApplication::processEvents();
    ::close(peer);
  }
  QCoreApplication::processEvents();
  InstanceGuard::setMessageReceiver(nullptr);

  // A message that decodes to junk is handed on as text: the receiver judges it.
  ASSERT_EQ(received.size(), 3);
  EXPECT_EQ(received[0], "lookup:词\n\t");
  EXPECT_EQ(received[1], QString(InstanceGuard::kMaxMessageLength, u'词'));
  EXPECT_EQ(received[2], QString(3, QChar(0)));
}

// With no runtime folder and a temporary folder whose path leaves no room in a socket address,
// and with a title too long for one, the guard still holds and the first instance still answers.
TEST(InstancesInALongTemporaryFolder, AreGuardedAndAnswer) {
  TempDir dir;
  const QString longFolder = dir.mkdir(QString(120 - dir.path().size() - 1, u'd'));
  ASSERT_EQ(longFolder.size(), 120);
  suite::test::EnvironmentSetting runtime("XDG_RUNTIME_DIR");
  qunsetenv("XDG_RUNTIME_DIR");
  suite::test::EnvironmentSetting temporary("TMPDIR", longFolder);
  QWidget window;
  window.setWindowTitle("Oskent Long");
  window.show();
  for (const QString& title : {QStringLiteral("Oskent"), QString(150, u'T')}) {
    auto first = std::make_unique<InstanceGuard>(title);
    ASSERT_FALSE(first->anotherIsRunning()) << title.size();
    EXPECT_TRUE(InstanceGuard(title).anotherIsRunning()) << title.size();
    EXPECT_TRUE(activationAnswered(title, "Oskent Long")) << title.size();
    first.reset();
    EXPECT_FALSE(InstanceGuard(title).anotherIsRunning()) << title.size();
  }
}

}  // namespace
