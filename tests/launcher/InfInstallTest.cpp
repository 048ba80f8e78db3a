// SPDX-License-Identifier: MIT
// The INF installer behind "RunDll32.exe": what it copies where, and what it refuses.
#include "InfFile.h"
#include "InfInstall.h"
#include "platform/CodePage.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace suite::test {
namespace {

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString& folder) {
  // Hidden and system files are included, so no leftover of any kind slips past the checks.
  return entriesBelow(folder, QDir::Files | QDir::Hidden | QDir::System);
}

// Section and key names match whatever their case and surrounding spaces. A repeated section
// ([strings] after [ Strings ]) adds to the first one. The byte order mark and the comment line
// are skipped.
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
  // Inside quotes, spaces, commas and semicolons are kept and a doubled quote becomes one quote.
  // Outside quotes, a semicolon starts a comment and a comma separates values.
  EXPECT_EQ(file.values("strings", "NAME"), QStringList({" spaced ; not a comment, \"quoted\"", "second"}));
  // A trailing backslash joins the next line to this one, and that line's leading spaces are
  // dropped.
  EXPECT_EQ(file.values("Strings", "long"), QStringList({"one", "two"}));
  EXPECT_EQ(file.values("Strings", "later"), QStringList({"joined"}));
  // The line without an equals sign is the third line here, because the continued Long line counts
  // as one. It has an empty key, and its items are its values.
  EXPECT_EQ(file.lines("Strings")[2].key, "");
  EXPECT_EQ(file.lines("Strings")[2].values, QStringList({"bare", "list"}));
  EXPECT_FALSE(file.hasSection("comment line"));
}

// The file is read in chunks of 64 KiB: a CR LF that one chunk's end splits is still one line
// break (here it ends a line continued in the next), and a line over the limit is refused.
TEST(InfFileTest, ReadsAcrossChunksAndRefusesOverlongLines) {
  // The text starts with "[S]\r\n" (5 bytes) and "Long = " (7 bytes), so the 65520 letters end at
  // index 65531. The comma, space and backslash fill 65532 to 65534. The CR is therefore the last
  // byte of the first chunk, and its LF opens the second.
  const QByteArray longValue(65520, 'a');
  const QByteArray text = "[S]\r\nLong = " + longValue + ", \\\r\ntwo\r\n";
  ASSERT_EQ(text.indexOf('\r', 5), 65535);
  const inf::InfFile file = inf::InfFile::parse(text);
  EXPECT_EQ(file.lines("S").size(), 1);
  EXPECT_EQ(file.values("S", "Long"), QStringList({QString::fromLatin1(longValue), "two"}));

  // A value of kMaxLineLength + 1 bytes pushes the line past the limit whatever its key.
  QByteArray overlong = "[S]\nKey = " + QByteArray(inf::kMaxLineLength + 1, 'y') + "\n";
  QBuffer device(&overlong);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  inf::InfFile refused;
  QString error;
  // The callback returns true for everything, so the failure comes from the line length alone.
  EXPECT_FALSE(refused.read(device, [](const QString&, const inf::InfLine*) { return true; }, error));
  EXPECT_TRUE(error.contains("longer than")) << error.toStdString();
}

// Each test gets a fresh temporary folder. The INF is written to media/setup.inf, so source file
// names resolve under media.
class InfInstallTest : public ::testing::Test {
 protected:
  QString write(const QString& relative, const QByteArray& bytes = "data") { return dir_.write(relative, bytes); }
  inf::InstallReport install(const QByteArray& inf, const QString& section = "DefaultInstall") {
    return inf::installSection(write("media/setup.inf", inf), section, folders_);
  }
  QString outside() const { return dir_.path() + "/outside"; }

  TempDir dir_;
  // dir_ is declared before folders_, so it already exists when the system folder and the user
  // data folder are made.
  inf::InstallFolders folders_{dir_.mkdir("windows/system32"), dir_.mkdir("home/.local/share")};
};

TEST_F(InfInstallTest, CopiesListsAndSingleFilesToTheirDestinations) {
  write("media/app.desktop", "entry");
  write("media/icons/big/logo.svg", "svg");
  write("media/marker.txt", "marker");
  write("media/readme.txt", "readme");
  const QString absolute = dir_.path() + "/opt/suite";
  // Key names match in any case. Ids 11, 10 and 16412 place files in windows/system32, windows and
  // the data folder. A list line names the target, then the source. SourceDisksFiles gives
  // logo.svg's source subfolder, and @name copies a single file to DefaultDestDir. The Docs
  // destination is never used.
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
  // AddReg produces one warning rather than a failure.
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
  // The link sits in the target's place and points at a file outside both install folders.
  ASSERT_TRUE(QFile::link(outside() + "/victim.txt", folders_.system + "/a.txt"));
  const inf::InstallReport report = install("[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=11\n");
  ASSERT_TRUE(report.ok()) << report.error.toStdString();
  // The file the link pointed at keeps its content, while the link itself is replaced by the new
  // bytes.
  EXPECT_EQ(contentOf(outside() + "/victim.txt"), "keep");
  EXPECT_EQ(contentOf(folders_.system + "/a.txt"), "new");
}

// Each INF has exactly one fault. Every case must fail, report nothing installed and leave both
// install folders without files. a.txt exists in media, so only the fault can stop the install;
// b.txt sits outside media for the cases that try to reach it.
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
  // All cases share the temporary folder. Since none of them installs anything, each starts from
  // the same state.
  for (const auto& c : cases) {
    const inf::InstallReport report = install(c.inf);
    EXPECT_FALSE(report.ok()) << c.what;
    EXPECT_TRUE(report.installed.isEmpty()) << c.what;
    EXPECT_EQ(filesBelow(dir_.file("windows")), QStringList()) << c.what;
    EXPECT_EQ(filesBelow(dir_.file("home")), QStringList()) << c.what;
  }
  // An INF file that does not exist fails as well.
  EXPECT_FALSE(inf::installSection(dir_.file("media/none.inf"), "DefaultInstall", folders_).ok());
}

// All or nothing: a problem with the second file list is found before the first list is copied,
// and its targets keep their old contents; nothing staged is left behind.
TEST_F(InfInstallTest, FailingSecondListLeavesTheFirstListsTargetsUntouched) {
  write("media/a.txt", "new a");
  write("media/b.txt", "new b");
  write("windows/system32/a.txt", "old a");
  // A folder in b.txt's target path makes the second list fail only at that target.
  QDir().mkpath(dir_.file("home/.local/share/apps/b.txt"));  // a folder in the target's place
  const inf::InstallReport report = install(
      "[DefaultInstall]\nCopyFiles=First,Second\n"
      "[DestinationDirs]\nFirst=11\nSecond=16412,apps\n"
      "[First]\na.txt\n[Second]\nb.txt\n");
  EXPECT_FALSE(report.ok());
  EXPECT_TRUE(report.error.contains("b.txt")) << report.error.toStdString();
  EXPECT_TRUE(report.installed.isEmpty());
  EXPECT_EQ(contentOf(folders_.system + "/a.txt"), "old a");
  EXPECT_EQ(filesBelow(dir_.file("windows")), QStringList({"system32/a.txt"}));
}

TEST_F(InfInstallTest, NamesTooLongForTheFileSystemAreRefusedAsSuch) {
  // 255 one-byte letters, the usual per-name limit on Linux file systems, which still installs.
  const QString longest(255, u'n');
  write("media/" + longest, "fits");
  const QByteArray inf = "[DefaultInstall]\nCopyFiles=F\n[DestinationDirs]\nDefaultDestDir=11\n[F]\n";
  // The same name serves as both target and source.
  inf::InstallReport report = install(inf + longest.toUtf8() + "\n");
  ASSERT_TRUE(report.ok()) << report.error.toStdString();
  EXPECT_EQ(contentOf(folders_.system + '/' + longest), "fits");

  // 128 two-byte letters: 256 bytes.
  report = install(inf + QString(128, u'ü').toUtf8() + "," + longest.toUtf8() + "\n");
  // The source exists, so the failure comes from the target name alone and is reported as too
  // long.
  EXPECT_FALSE(report.ok());
  EXPECT_TRUE(report.error.contains("too long")) << report.error.toStdString();
}

// INF files come in UTF-16 with a byte order mark, UTF-8 and code page 936; file names in them
// are read and reported as written.
TEST_F(InfInstallTest, ReadsInfFilesInEachOfTheirEncodings) {
  // The same INF in five encodings must copy the Chinese-named file each time.
  write(QStringLiteral("media/图标.svg"), "icon");
  const QString text = QStringLiteral("; 组件\r\n[DefaultInstall]\r\nCopyFiles=@图标.svg\r\n"
                                      "[DestinationDirs]\r\nDefaultDestDir=11\r\n");
  QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
  // Every character here takes one UTF-16 unit. After the matching byte order mark, the low byte
  // goes first for LE and the high byte first for BE.
  for (const QChar c : text) {
    utf16le += char(c.unicode() & 0xFF);
    utf16le += char(c.unicode() >> 8);
    utf16be += char(c.unicode() >> 8);
    utf16be += char(c.unicode() & 0xFF);
  }
  const struct {
    const char* encoding;
    QByteArray bytes;
  } cases[] = {{"UTF-16LE", utf16le}, {"UTF-16BE", utf16be}, {"UTF-8", text.toUtf8()},
               {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8()}, {"code page 936", platform::toAnsi(text)}};
  for (const auto& c : cases) {
    // Removing the previous copy makes each encoding prove its own install.
    QFile::remove(folders_.system + QStringLiteral("/图标.svg"));
    const inf::InstallReport report = install(c.bytes);
    EXPECT_TRUE(report.ok()) << c.encoding << ": " << report.error.toStdString();
    EXPECT_EQ(contentOf(folders_.system + QStringLiteral("/图标.svg")), "icon") << c.encoding;
  }

  // The error for a missing file names it as decoded from code page 936, not as raw bytes.
  const inf::InstallReport missing = install(platform::toAnsi(u"[DefaultInstall]\r\nCopyFiles=@缺少.txt\r\n"
                                                              u"[DestinationDirs]\r\nDefaultDestDir=11\r\n"));
  EXPECT_TRUE(missing.error.contains(QStringLiteral("缺少.txt"))) << missing.error.toStdString();
}

// A menu entry that names its program relative to itself is written with the program's path as it
// is now, quoted and escaped as menu entries want; other entries are copied as they are.
TEST_F(InfInstallTest, MenuEntriesNameTheirProgramWhereItIsNow) {
  // The media folder's name holds a space, a dollar sign and a non-ASCII letter, to exercise the
  // quoting.
  const QString media = QStringLiteral("media/用户 $ü");
  write(media + "/setup.desktop", "[Desktop Entry]\r\nName=Suite\r\nTryExec=../bin/Prog\r\nExec=../bin/Prog --x %U\r\n"
                                  "Icon=prog\r\n");
  write(media + "/plain.desktop", "[Desktop Entry]\nExec=prog %U\n");
  const QString inf = dir_.write(media + "/setup.inf",
                                 "[DefaultInstall]\nCopyFiles=@setup.desktop,@plain.desktop\n"
                                 "[DestinationDirs]\nDefaultDestDir=16412,applications\n");
  const inf::InstallReport report = inf::installSection(inf, "DefaultInstall", folders_);
  ASSERT_TRUE(report.ok()) << report.error.toStdString();
  // ../bin/Prog, taken relative to the entry's own folder under media, resolves to media/bin/Prog.
  const QString program = dir_.file(QStringLiteral("media/bin/Prog"));
  // TryExec gets the bare path, while Exec gets it quoted with its arguments kept. CR LF line ends
  // and the other keys stay as written.
  EXPECT_EQ(QString::fromUtf8(contentOf(folders_.dataHome + "/applications/setup.desktop")),
            "[Desktop Entry]\r\nName=Suite\r\nTryExec=" + program + "\r\nExec=\"" + program + "\" --x %U\r\nIcon=prog\r\n");
  // Exec=prog names no relative path, so this file is copied unchanged.
  EXPECT_EQ(contentOf(folders_.dataHome + "/applications/plain.desktop"), "[Desktop Entry]\nExec=prog %U\n");

  // Quote, backquote and dollar are escaped inside the quotes, then as a string value.
  write("media/a\"b`c$d/x.desktop", "Exec=./Prog\n");
  const inf::InstallReport odd = inf::installSection(dir_.write("media/a\"b`c$d/x.inf",
      "[DefaultInstall]\nCopyFiles=@x.desktop\n[DestinationDirs]\nDefaultDestDir=16412\n"), "DefaultInstall", folders_);
  ASSERT_TRUE(odd.ok()) << odd.error.toStdString();
  // Quote, backquote and dollar each gain a backslash, and every backslash is then doubled, so a
  // dollar ends up with two backslashes before it. DefaultDestDir=16412 with no subfolder writes
  // straight into the data folder.
  EXPECT_EQ(contentOf(folders_.dataHome + "/x.desktop"),
            "Exec=\"" + dir_.path().toUtf8() + "/media/a\\\\\"b\\\\`c\\\\$d/Prog\"\n");
}

TEST_F(InfInstallTest, UserDataFolderIsUnknownWithoutHome) {
  write("media/a.txt");
  // Without a user data folder, id 16412 has nowhere to point, so the install fails.
  folders_.dataHome.clear();
  EXPECT_FALSE(install("[DefaultInstall]\nCopyFiles=@a.txt\n[DestinationDirs]\nDefaultDestDir=16412\n").ok());
}

}  // namespace
}  // namespace suite::test
