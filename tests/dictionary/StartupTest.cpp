// SPDX-License-Identifier: MIT
#include "DataFilesFixture.h"

#include "dictionary/frmMain.h"
#include "dictionary/mdlChecksum.h"
#include "dictionary/mdlMain.h"
#include "platform/App.h"
#include "platform/Events.h"
#include "platform/testing/ScriptedMessageBoxes.h"

#include <QDir>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using suite::test::DataFilesFolder;
using Tavrel::mdlChecksum::CheckDataFiles;
using Tavrel::mdlChecksum::DataFiles;

// Carries the exit code out of the program's end hook, so a test sees where the program would have
// stopped and goes on running.
struct ProgramEnded {
  int code;
};

// Runs each test as the dictionary installed in `folder`, with a title no other test shares
// (so the instance lock is this test's own), and turns the end of the program into an exception.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::app::setIdentity("Tavrel test " + QUuid::createUuid().toString(QUuid::Id128),
                               "Tavrel Suite");
    platform::app::setPath(folder.path());
    // The hook throws instead of ending, so a call to Tavrel::Main that gives up unwinds back into
    // the test, where EXPECT_THROW catches it.
    platform::setEndHook([](int code) { throw ProgramEnded{code}; });
  }
  // Cleared so that no later code outside this fixture throws ProgramEnded when the program ends.
  void TearDown() override { platform::setEndHook(nullptr); }

  DataFilesFolder folder;
  // Records each message box instead of showing it; shown() gives them in the order they came.
  platform::testing::ScriptedMessageBoxes boxes;
};

TEST_F(Startup, CheckDataFilesNeedsAllNineFiles) {
  EXPECT_TRUE(CheckDataFiles());
  ASSERT_EQ(DataFiles().size(), 9);
  for (const QString& relative : DataFiles()) {
    // Each pass starts from a fresh full folder and removes one file, so a failure names the
    // single missing file.
    DataFilesFolder partial;
    platform::app::setPath(partial.path());
    partial.remove(relative);
    EXPECT_FALSE(CheckDataFiles()) << relative.toStdString();
  }
}

TEST_F(Startup, CheckDataFilesAcceptsAFolderInAFilesPlace) {
  // The check is met by an entry of that name even when that entry is a folder.
  folder.remove("Data\\Base3.lxd");
  folder.dir().mkdir("Data/Base3.lxd");
  EXPECT_TRUE(CheckDataFiles());
}

TEST_F(Startup, CheckDataFilesSeesFilesRemovedWhileRunning) {
  EXPECT_TRUE(CheckDataFiles());
  // A second check after the removal fails, so the result of the first check is not kept.
  folder.remove("HTML\\CE.htm");
  EXPECT_FALSE(CheckDataFiles());
}

TEST_F(Startup, MissingDataFileShowsTheStartupMessageAndEnds) {
  folder.remove("Data\\Base5.lxd");
  EXPECT_THROW(Tavrel::Main(), ProgramEnded);

  ASSERT_EQ(boxes.shown().size(), 1);
  EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("找不到数据库文件,程序可能已损坏!"));
  EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("启动失败"));
  EXPECT_EQ(boxes.shown()[0].style, platform::vbCritical | platform::vbOKOnly);
  // No main window is made when the check fails.
  EXPECT_EQ(Tavrel::MainWindow(), nullptr);
}

TEST_F(Startup, AllDataFilesPresentShowsTheMainWindow) {
  Tavrel::Main();

  EXPECT_TRUE(boxes.shown().isEmpty());
  Tavrel::frmMain* window = Tavrel::MainWindow();
  ASSERT_NE(window, nullptr);
  QWidget* widget = window->form().widget();
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->windowTitle(), platform::app::title());
  // 9015 x 4935 twips, and the user cannot resize it.
  EXPECT_EQ(widget->size(), QSize(601, 329));
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  EXPECT_FALSE(widget->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(widget->windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
