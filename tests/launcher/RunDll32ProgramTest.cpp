// SPDX-License-Identifier: MIT
// The installer as the launcher runs it, and the suite's own components installed by it.
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace suite::test {
namespace {

struct Outcome {
  int exitCode = -1;
  QString errors;
};

class RunDll32ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The installer takes the folder it lies in as the system folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RUNDLL32_EXE), installer_));
  }

  Outcome run(const QStringList& arguments) { return runAs(installer_, arguments); }
  Outcome runAs(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataHome_);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
  }

  TempDir dir_;
  QString system_ = dir_.mkdir("system");
  QString dataHome_ = dir_.mkdir("data home");
  QString installer_ = system_ + "/RunDll32.exe";
};

TEST_F(RunDll32ProgramTest, InstallsFromTheLaunchersCommandLine) {
  dir_.write("my setup/a.txt", "a");
  const QString inf = dir_.write("my setup/a.inf", "[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=11\n");
  const QString windowsStyle = QString(inf).replace("/my setup/", "\\my setup\\");
  const QList<QStringList> commandLines = {
      {"SetupAPI,InstallHinfSection", "DefaultInstall", "132", windowsStyle},
      {"setupapi,installhinfsection", "DefaultInstall 132 " + inf},
  };
  for (const QStringList& arguments : commandLines) {
    QFile::remove(system_ + "/a.txt");
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_TRUE(QFile::exists(system_ + "/a.txt")) << arguments.join(' ').toStdString();
  }
}

TEST_F(RunDll32ProgramTest, BadInfOrCommandLineFailsWithAMessage) {
  const QString inf = dir_.write("setup/a.inf", "[DefaultInstall]\nCopyFiles=@gone.txt\n[DestinationDirs]\nDefaultDestDir=11\n");
  Outcome outcome = run({"SetupAPI,InstallHinfSection", "DefaultInstall", "132", inf});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_TRUE(outcome.errors.contains("gone.txt")) << outcome.errors.toStdString();

  for (const QStringList& arguments : QList<QStringList>{{}, {"Shell32,Control_RunDLL", "x"}, {"SetupAPI,InstallHinfSection", "DefaultInstall"}}) {
    outcome = run(arguments);
    EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(outcome.errors.contains("usage")) << arguments.join(' ').toStdString();
  }
}

// Each user's system folder of an installed suite links to the one installer: the markers go into
// the folder of the link, not the installer's.
TEST_F(RunDll32ProgramTest, ThroughASymbolicLinkTheLinksFolderIsTheSystemFolder) {
  dir_.write("setup/a.txt", "a");
  const QString inf = dir_.write("setup/a.inf", "[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=11\n");
  const QString own = dir_.mkdir(QStringLiteral("jörg/System"));
  ASSERT_TRUE(QFile::link(installer_, own + "/RunDll32.exe"));
  const Outcome outcome = runAs(own + "/RunDll32.exe", {"SetupAPI,InstallHinfSection", "DefaultInstall", "132", inf});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
  EXPECT_TRUE(QFile::exists(own + "/a.txt"));
  EXPECT_FALSE(QFile::exists(system_ + "/a.txt"));
}

// A large INF file is read as a stream: 100 MB of string table beside the section to install
// takes the installer less than 50 MB of memory. A sanitizer's bookkeeping would swamp the figure.
TEST_F(RunDll32ProgramTest, AHundredMegabyteInfIsReadInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "memory figures mean nothing under AddressSanitizer";
#endif
  dir_.write("big/a.txt", "a");
  QFile inf(dir_.file("big/a.inf"));
  ASSERT_TRUE(inf.open(QIODevice::WriteOnly));
  inf.write("[DefaultInstall]\r\nCopyFiles=@a.txt\r\n[DestinationDirs]\r\nDefaultDestDir=11\r\n[Strings]\r\n");
  QByteArray lines;
  for (int i = 0; i < 16 * 1024; ++i) lines += "S" + QByteArray::number(i) + " = \"a string that no section uses\"\r\n";
  while (inf.size() < 100'000'000) ASSERT_GT(inf.write(lines), 0);
  inf.close();

  const Outcome outcome = runAs(QStringLiteral(PEAK_MEMORY_EXE),
                                {installer_, "SetupAPI,InstallHinfSection", "DefaultInstall", "132", inf.fileName()});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
  EXPECT_TRUE(QFile::exists(system_ + "/a.txt"));
  const QRegularExpressionMatch figure = QRegularExpression("peak-kib (\\d+)").match(outcome.errors);
  ASSERT_TRUE(figure.hasMatch()) << outcome.errors.toStdString();
  EXPECT_LT(figure.captured(1).toLong(), 50'000) << "peak memory in KiB";
}

// The suite's components from a runtime folder that has been copied elsewhere: the menu entry
// starts the launcher of the copy, and the markers named in Options.ini are left. A line feed in
// a folder's name reaches the installer and is written into the entry as its escape.
TEST_F(RunDll32ProgramTest, SuiteComponentsInstallIntoTheUsersMenuAndIconTheme) {
  for (const QString& folder : {QStringLiteral("用户 ü/suite copy"), QStringLiteral("line\nfeed/suite")}) {
    const QString suite = dir_.mkdir(folder);
    QDirIterator files(QStringLiteral(SUITE_RUNTIME_DIR "/Setup"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString source = files.next();
      const QString target = suite + "/Setup/" + QDir(SUITE_RUNTIME_DIR "/Setup").relativeFilePath(source);
      QDir().mkpath(QFileInfo(target).path());
      ASSERT_TRUE(QFile::copy(source, target));
    }
    for (const char* marker : {"TavrelIcon.inf", "TavrelMenu.inf"}) QFile::remove(system_ + "/" + marker);
    for (const char* inf : {"Icon/TavrelIcon.inf", "Menu/TavrelMenu.inf"}) {
      const Outcome outcome = run({"SetupAPI,InstallHinfSection", "DefaultInstall", "132", suite + "/Setup/" + inf});
      EXPECT_EQ(outcome.exitCode, 0) << inf << outcome.errors.toStdString();
      EXPECT_TRUE(outcome.errors.isEmpty()) << outcome.errors.toStdString();
    }
    EXPECT_TRUE(QFile::exists(dataHome_ + "/icons/hicolor/scalable/apps/tavrel.svg"));
    QFile entry(dataHome_ + "/applications/tavrel-suite-launcher.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    const QString written = QString(suite).replace("\n", "\\n");
    EXPECT_TRUE(text.contains("\nTryExec=" + written + "/Oskent\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nExec=\"" + written + "/Oskent\"\n")) << text.toStdString();
    EXPECT_EQ(text.count("\nExec="), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("\nStartupWMClass=Oskent\n")) << text.toStdString();
    EXPECT_EQ(QDir(dataHome_ + "/applications").entryList(QDir::Files), QStringList({"tavrel-suite-launcher.desktop"}));
    EXPECT_TRUE(QFile::exists(system_ + "/TavrelIcon.inf"));
    EXPECT_TRUE(QFile::exists(system_ + "/TavrelMenu.inf"));
  }
}

}  // namespace
}  // namespace suite::test
