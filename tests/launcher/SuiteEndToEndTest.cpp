// SPDX-License-Identifier: MIT
// The suite as a new user meets it, on a private X screen: the real launcher, in a runtime folder
// laid out as the build ships it, installs the two components with the suite's own INF installer
// and starts the real dictionary, where one look-up works; a second start installs nothing and
// goes straight to the dictionary. Skipped where Xvfb or xdotool is missing.
#include "DataFilesFixture.h"
#include "DictionaryWindowPoints.h"
#include "LexiconFiles.h"
#include "support/ScreenWindow.h"

#include "platform/CodePage.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace {

using namespace suite::test;

// What each shipped component leaves behind: its INF file as the marker in the system folder, and
// one file from beside the INF file in the user's data folder, holding a line that shows it.
struct Component {
  QString inf;        // in the runtime folder
  QString marker;     // in the system folder
  QString installed;  // in the user's data folder
  QString line;       // a line of the installed file; "%1" stands for the runtime folder
};
const Component kComponents[] = {
    {"Setup/Icon/TavrelIcon.inf", "TavrelIcon.inf", "icons/hicolor/scalable/apps/tavrel.svg", "  <!-- An open book -->"},
    {"Setup/Menu/TavrelMenu.inf", "TavrelMenu.inf", "applications/tavrel-suite-launcher.desktop", "Exec=\"%1/Oskent\""},
};

// Texts of the shipped Options.ini and of the dictionary.
const QString kLauncherQuestion = QStringLiteral("提示");
const QString kDictionaryQuestion = QStringLiteral("退出");

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void copyFolder(const QString& from, const QString& to) {
  QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    const QString target = to + u'/' + QDir(from).relativeFilePath(source);
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(source, target);
  }
}

// Whether the process has ended. The dictionary is not the test's child but the launcher's, so it
// is waited for by its entry in /proc: gone, or a zombie that nobody has reaped yet.
bool processEnded(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  const qsizetype nameEnd = line.lastIndexOf(')');  // the state follows the program's name
  return nameEnd >= 0 && line.mid(nameEnd + 2, 1) == "Z";
}

class Suite : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.available()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    layOutRuntimeFolder();
    writeGatedInstaller();
    ::chmod(QFile::encodeName(user.mkdir("runtime")).constData(), 0700);

    env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", screen.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("SUITE_SYSTEM_FOLDER", folder.file("System"));
    env.insert("XDG_RUNTIME_DIR", user.file("runtime"));
    env.insert("XDG_DATA_HOME", user.mkdir("data"));
    // Whatever else the programs might keep for the user lands in a private home.
    env.insert("HOME", user.mkdir("home"));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) env.remove(name);
  }

  void TearDown() override {
    for (const qint64 pid : dictionaries)
      if (!processEnded(pid)) ::kill(pid_t(pid), SIGKILL);
  }

  // The programs, Options.ini, the components and fonts.conf as the build assembles them, the
  // nine data files (placeholders but for the English lexicon) and small HTML pages.
  void layOutRuntimeFolder() {
    ASSERT_TRUE(QFile::copy(OSKENT_EXE, folder.file("Oskent")));
    ASSERT_TRUE(QFile::copy(TAVREL_EXE, folder.file("Tavrel")));
    for (const char* file : {"Options.ini", "fonts.conf"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_RUNTIME_DIR "/") + file, folder.file(file)));
    copyFolder(QStringLiteral(SUITE_RUNTIME_DIR "/Setup"), folder.file("Setup"));
    folder.dir().write("Data\\Base3.lxd", englishRecord("apple", "n.", "苹果\\苹果树", "fruit"));
    folder.dir().write("HTML\\Index.htm", "<p>home</p>");
    folder.dir().write("HTML\\About.htm", "<p>about</p>");
    folder.dir().write("HTML\\English.htm", "<h1>%1</h1><p>%2</p><pre>%3</pre><p>%4</p>");
    folder.dir().write("HTML\\CE.htm", "<h1>%1</h1><pre>%2</pre>");
  }

  // "RunDll32.exe" in the system folder logs each start, waits until the test opens the gate,
  // then runs the suite's installer, which lies beside it and so takes that folder as the system
  // folder. The launcher's window can thus be seen while an installation is under way. A test
  // that ends before opening the gate removes the folder around it, and the wait gives up.
  void writeGatedInstaller() {
    ASSERT_TRUE(QFile::copy(RUNDLL32_EXE, folder.dir().mkdir("System") + "/InfInstaller"));
    const QByteArray log = user.file("installer-starts.log").toUtf8();
    const QByteArray gate = user.file("gate").toUtf8();
    const QString script = folder.dir().write("System/RunDll32.exe",
                                              "#!/bin/sh\n"
                                              "echo start >> '" + log + "'\n"
                                              "while [ ! -e '" + gate + "' ]; do\n"
                                              "  [ -d '" + user.path().toUtf8() + "' ] || exit 1\n"
                                              "  sleep 0.05\n"
                                              "done\n"
                                              "exec \"$(dirname \"$0\")/InfInstaller\" \"$@\"\n");
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  void openGate() const { user.write("gate", {}); }
  int installerStarts() const { return int(contents(user.file("installer-starts.log")).count('\n')); }

  QString marker(const Component& component) const { return folder.file("System/" + component.marker); }
  std::string markerTimes() const {
    QStringList times;
    for (const Component& component : kComponents)
      times << component.marker + u' ' + QFileInfo(marker(component)).lastModified().toString(Qt::ISODateWithMs);
    return times.join(u", ").toStdString();
  }

  // The dictionary's window, once it has appeared; its process is ended after the test if need be.
  void expectDictionary(ScreenWindow& window) {
    ASSERT_TRUE(window.appear()) << "the dictionary never appeared";
    const qint64 pid = window.processId();
    ASSERT_GT(pid, 0);
    dictionaries << pid;
  }

  // Closes the dictionary with Yes to its question; its window goes and its process ends.
  void closeDictionary(const ScreenWindow& window) {
    const qint64 pid = window.processId();
    window.askToClose(kDictionaryQuestion);
    window.answerBox(kDictionaryQuestion, "alt+y");
    EXPECT_TRUE(waitFor([&] { return !window.visible() && processEnded(pid); })) << "the dictionary did not end";
  }

  VirtualScreen screen;
  DataFilesFolder folder;  // the runtime folder
  TempDir user;            // the user's private folders, and the installer's gate and log
  QProcessEnvironment env;
  QList<qint64> dictionaries;
};

TEST_F(Suite, FirstStartInstallsAndOpensTheDictionarySecondStartGoesStraightToIt) {
  using namespace dictionaryWindow;
  ScreenWindow launcherWindow(screen, QStringLiteral("Oskent"));
  ScreenWindow dictionary(screen, QStringLiteral("Tavrel"));

  // First start: the launcher's window stays up and answers its close box while the first
  // component is being installed.
  Program launcher(folder.file("Oskent"), env);
  ASSERT_TRUE(waitFor([&] { return installerStarts() == 1; })) << "no installer was started";
  ASSERT_TRUE(launcherWindow.appear()) << "the launcher showed no window";
  ASSERT_NO_FATAL_FAILURE(launcherWindow.askToClose(kLauncherQuestion));
  ASSERT_NO_FATAL_FAILURE(launcherWindow.answerBox(kLauncherQuestion));  // No is the default button
  EXPECT_EQ(launcher.process().state(), QProcess::Running);
  EXPECT_FALSE(QFile::exists(marker(kComponents[0])));
  EXPECT_FALSE(dictionary.visible());

  // Once the installer may go on, both components are installed, then the dictionary starts and
  // the launcher ends on its own.
  openGate();
  ASSERT_NO_FATAL_FAILURE(expectDictionary(dictionary));
  ASSERT_TRUE(launcher.process().waitForFinished(kPatienceMs)) << "the launcher did not end";
  EXPECT_EQ(launcher.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(launcher.process().exitCode(), 0);
  EXPECT_FALSE(launcherWindow.visible());
  EXPECT_EQ(installerStarts(), 2);
  for (const Component& component : kComponents) {
    EXPECT_EQ(contents(marker(component)).toStdString(), contents(folder.file(component.inf)).toStdString())
        << component.marker.toStdString();
    EXPECT_TRUE(contents(user.file("data/" + component.installed)).split('\n').contains(component.line.arg(folder.path()).toUtf8()))
        << component.installed.toStdString();
  }

  // The dictionary the launcher started looks up an English word: its page by keyboard, the
  // search by its access key, and the result page it writes.
  dictionary.click(kHomeTab);
  dictionary.key("Right Right Right");
  dictionary.typeInto(kTextBox, QStringLiteral("Apple"));
  dictionary.key("alt+m");
  const QString page = user.file("runtime/tavrel-suite/apple");
  ASSERT_TRUE(waitFor([&] { return !contents(page).isEmpty(); })) << "no English result page";
  EXPECT_EQ(contents(page).toStdString(),  // the template's line, then the page's
            platform::toAnsi(u"<h1>apple</h1><p>n.</p><pre>苹果\r\n苹果树</pre><p>fruit</p>\r\n\r\n").toStdString());
  closeDictionary(dictionary);

  // Second start: nothing to install, so no installer runs and the markers stay as they were.
  const std::string installedAt = markerTimes();
  Program again(folder.file("Oskent"), env);
  ASSERT_TRUE(again.process().waitForFinished(kPatienceMs)) << "the launcher did not end";
  EXPECT_EQ(again.process().exitCode(), 0);
  ASSERT_NO_FATAL_FAILURE(expectDictionary(dictionary));
  EXPECT_EQ(installerStarts(), 2);
  EXPECT_EQ(markerTimes(), installedAt);
  closeDictionary(dictionary);
}

}  // namespace
