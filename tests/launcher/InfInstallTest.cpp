// The INF installer behind "RunDll32.exe": what it copies where, and what it refuses.
#include "InfFile.h"
#include "InfInstall.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace suite::test {
namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

TEST(InfFileTest, ReadsSectionsKeysAndValuesAsInfFilesWriteThem) {
  const inf::InfFile file = inf::InfFile::parse(
      "\xEF\xBB\xBF; comment line\r\n"
      "[ Strings ]\r\n"
      "Name = \" spaced ; not a comment, \"\"quoted\"\"\" , second ; a comment\r\n"
      "Long = one, \\\r\n"
      "       two\r\n"
      "bare, list\r\n"
      "[strings]\r\n"
      "Later = joined\r\n");
  ASSERT_TRUE(file.hasSection("STRINGS"));
  EXPECT_EQ(file.values("strings", "NAME"), QStringList({" spaced ; not a comment, \"quoted\"", "second"}));
  EXPECT_EQ(file.values("Strings", "long"), QStringList({"one", "two"}));
  EXPECT_EQ(file.values("Strings", "later"), QStringList({"joined"}));
  EXPECT_EQ(file.lines("Strings")[2].key, "");
  EXPECT_EQ(file.lines("Strings")[2].values, QStringList({"bare", "list"}));
  EXPECT_FALSE(file.hasSection("comment line"));
}

class InfInstallTest : public ::testing::Test {
 protected:
  QString write(const QString& relative, const QByteArray& bytes = "data") { return dir_.write(relative, bytes); }
  inf::InstallReport install(const QByteArray& inf, const QString& section = "DefaultInstall") {
    return inf::installSection(write("media/setup.inf", inf), section, folders_);
  }
  QString outside() const { return dir_.path() + "/outside"; }

  TempDir dir_;
  inf::InstallFolders folders_{dir_.mkdir("windows/system32"), dir_.mkdir("home/.local/share")};
};

TEST_F(InfInstallTest, CopiesListsAndSingleFilesToTheirDestinations) {
  write("media/app.desktop", "entry");
  write("media/icons/big/logo.svg", "svg");
  write("media/marker.txt", "marker");
  write("media/readme.txt", "readme");
  const QString absolute = dir_.path() + "/opt/suite";
  const inf::InstallReport report = install(
      "[Version]\nSignature=\"$Windows NT$\"\n"
      "[defaultinstall]\n"
      "copyfiles = Menu, Icons ; two lists\n"
      "CopyFiles=@marker.txt\n"
      "AddReg=SomeKeys\n"
      "[DestinationDirs]\n"
      "DefaultDestDir=11\n"
      "Menu=16412,applications\n"
      "ICONS = 10 , \"themes\\my icons\"\n"
      "Docs=" + absolute.toUtf8() + "\n"
      "[Menu]\n"
      "suite.desktop, app.desktop\n"
      "[Icons]\n"
      "logo.svg,,,0\n"
      "[SourceDisksFiles]\n"
      "logo.svg = 1, icons\\big\n");
  ASSERT_TRUE(report.ok()) << report.error.toStdString();
  EXPECT_EQ(contentOf(dir_.file("home/.local/share/applications/suite.desktop")), "entry");
  EXPECT_EQ(contentOf(dir_.file("windows/themes/my icons/logo.svg")), "svg");
  EXPECT_EQ(contentOf(dir_.file("windows/system32/marker.txt")), "marker");
  EXPECT_EQ(report.installed.size(), 3);
  ASSERT_EQ(report.warnings.size(), 1);
  EXPECT_TRUE(report.warnings[0].contains("AddReg"));
}

TEST_F(InfInstallTest, AbsoluteDestinationAndReplacingAnExistingFile) {
  write("media/a.txt", "new");
  const QString target = dir_.path() + "/opt/suite";
  write("opt/suite/a.txt", "old");
  const inf::InstallReport report =
      install("[DefaultInstall]\nCopyFiles=Files\n[DestinationDirs]\nFiles=\"" + target.toUtf8() + "\"\n[Files]\na.txt\n");
  ASSERT_TRUE(report.ok()) << report.error.toStdString();
  EXPECT_EQ(contentOf(target + "/a.txt"), "new");
  EXPECT_EQ(filesBelow(target), QStringList({"a.txt"}));  // no temporary file left behind
}

TEST_F(InfInstallTest, ReplacesASymbolicLinkInsteadOfWritingThroughIt) {
  write("media/a.txt", "new");
  write("outside/victim.txt", "keep");
  QDir().mkpath(folders_.system);
  ASSERT_TRUE(QFile::link(outside() + "/victim.txt", folders_.system + "/a.txt"));
  const inf::InstallReport report = install("[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=11\n");
  ASSERT_TRUE(report.ok()) << report.error.toStdString();
  EXPECT_EQ(contentOf(outside() + "/victim.txt"), "keep");
  EXPECT_EQ(contentOf(folders_.system + "/a.txt"), "new");
}

TEST_F(InfInstallTest, BadInfFilesInstallNothing) {
  write("media/a.txt");
  write("outside/b.txt");
  const struct {
    const char* what;
    QByteArray inf;
  } cases[] = {
      {"no install section", "[Other]\nCopyFiles=@a.txt\n"},
      {"missing file list", "[DefaultInstall]\nCopyFiles=Files\n[DestinationDirs]\nDefaultDestDir=11\n"},
      {"missing source file", "[DefaultInstall]\nCopyFiles=@a.txt,@gone.txt\n[DestinationDirs]\nDefaultDestDir=11\n"},
      {"no destination", "[DefaultInstall]\nCopyFiles=@a.txt\n"},
      {"unknown directory id", "[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=24\n"},
      {"subfolder leading out", "[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=11,..\\..\\outside\n"},
      {"absolute subfolder", "[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=11,/tmp\n"},
      {"absolute path with ..", "[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=/tmp/../etc\n"},
      {"target name with a folder", "[DefaultInstall]\nCopyFiles=F\n[DestinationDirs]\nDefaultDestDir=11\n[F]\n..\\x.txt,a.txt\n"},
      {"source name leading out", "[DefaultInstall]\nCopyFiles=F\n[DestinationDirs]\nDefaultDestDir=11\n[F]\nb.txt,../outside/b.txt\n"},
      {"source folder leading out", "[DefaultInstall]\nCopyFiles=F\n[DestinationDirs]\nDefaultDestDir=11\n[F]\nb.txt\n"
                                    "[SourceDisksFiles]\nb.txt=1,..\\outside\n"},
  };
  for (const auto& c : cases) {
    const inf::InstallReport report = install(c.inf);
    EXPECT_FALSE(report.ok()) << c.what;
    EXPECT_TRUE(report.installed.isEmpty()) << c.what;
    EXPECT_EQ(filesBelow(dir_.file("windows")), QStringList()) << c.what;
    EXPECT_EQ(filesBelow(dir_.file("home")), QStringList()) << c.what;
  }
  EXPECT_FALSE(inf::installSection(dir_.file("media/none.inf"), "DefaultInstall", folders_).ok());
}

TEST_F(InfInstallTest, UserDataFolderIsUnknownWithoutHome) {
  write("media/a.txt");
  folders_.dataHome.clear();
  EXPECT_FALSE(install("[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=16412\n").ok());
}

}  // namespace
}  // namespace suite::test
