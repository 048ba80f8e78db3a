// SPDX-License-Identifier: MIT
// A second launcher ends at once, without reading Options.ini. Its own program: the instance
// check of a process is decided once.
#include "LauncherFixture.h"

#include "launcher/mdlMain.h"
#include "launcher/mdlVariables.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/InstanceGuard.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QCoreApplication>

namespace suite::test {
namespace {

struct Ended {
  int code;
};

bool windowLoaded = false;
void loadWindow() { windowLoaded = true; }

class SecondInstanceTest : public LauncherFixture {};

TEST_F(SecondInstanceTest, EndsWithoutReadingOptionsOrShowingAnything) {
  const QString title = QStringLiteral("OskentInstanceTest-%1").arg(QCoreApplication::applicationPid());
  platform::app::setIdentity(title, QStringLiteral("Tavrel Suite"));
  platform::InstanceGuard firstInstance(title);  // holds the lock as a running launcher would
  // This thread is the first instance too and cannot answer while it asks: no need to wait long.
  platform::InstanceGuard::setPatience({.connectMs = 3000, .answerMs = 50});
  ASSERT_FALSE(firstInstance.anotherIsRunning());
  writeOptions({});
  platform::testing::ScriptedMessageBoxes boxes;
  platform::setEndHook([](int code) { throw Ended{code}; });

  EXPECT_THROW(Oskent::Main(loadWindow), Ended);
  EXPECT_FALSE(windowLoaded);
  EXPECT_TRUE(Oskent::mdlVariables::Texts().Loading.isEmpty());  // Options.ini was not read
  EXPECT_TRUE(boxes.shown().isEmpty());
  EXPECT_NE(platform::app::title(), title);  // retitled, so it cannot activate itself
}

}  // namespace
}  // namespace suite::test
