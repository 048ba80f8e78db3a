// SPDX-License-Identifier: MIT
#include "common/mdlCommon.h"

#include "platform/CodePage.h"
#include "platform/Events.h"

#include "support/EnvironmentSetting.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace mdlCommon;
using suite::test::TempDir;

// Counts the yields of one call.
class YieldCounter {
 public:
  // Installs a hook that counts each yield for as long as this object lives, so a count covers
  // only the calls made while it is in scope.
  YieldCounter() { platform::setYieldHook([this] { ++count_; }); }
  // Removes the hook again, so no later yield reaches a counter that is gone.
  ~YieldCounter() { platform::setYieldHook(nullptr); }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

// The expectations give the rule: a backslash goes between folder and name unless the folder
// already ends with a backslash or a slash, an empty folder still gets one, and separators inside
// either part are left as they stand.
TEST(CombinePath, JoinsWithOneSeparator) {
  const struct {
    const char* folder;
    const char* name;
    const char* expected;
  } cases[] = {
      {"C:\\Program", "Data\\Base1.lxd", "C:\\Program\\Data\\Base1.lxd"},
      {"C:\\", "x", "C:\\x"},
      {"", "x", "\\x"},
      {"/run/user/1000/tavrel-suite/", "word", "/run/user/1000/tavrel-suite/word"},
      {"/opt/suite", "HTML\\CE.htm", "/opt/suite\\HTML\\CE.htm"},
      {"a", "", "a\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(CombinePath(c.folder, c.name), c.expected) << c.folder;
}

// Covers a dot-file, a folder, and a path whose missing part is joined with a backslash; the empty
// path counts as absent.
TEST(FileExists, FindsFilesAndFoldersThroughEitherSeparator) {
  TempDir dir;
  dir.write(".hidden", "x");
  dir.mkdir("Data");
  EXPECT_TRUE(FileExists(CombinePath(dir.path(), ".hidden")));
  EXPECT_TRUE(FileExists(CombinePath(dir.path(), "Data")));
  EXPECT_FALSE(FileExists(CombinePath(dir.path(), "Missing\\x.lxd")));
  EXPECT_FALSE(FileExists(""));
}

// Lookups ignore the key's case, trim the value, drop one pair of quotes and trim again inside
// them; an absent key gives the default, trimmed as well.
TEST(ReadIniValue, TrimsAndConvertsTheValue) {
  TempDir dir;
  const QString ini = dir.write("o.ini",
                                "[Starter]\r\n"
                                "Title=  abc  \r\n"
                                "Chinese=\xB0\xB2\xD7\xB0\r\n"   // 安装
                                "Broken=ok\x81\x7F" "end\r\n"
                                "Quoted=\" padded \"\r\n");
  const struct {
    const char* key;
    const char16_t* def;
    const char16_t* expected;
  } cases[] = {
      {"Title", u"", u"abc"},
      {"title", u"", u"abc"},
      {"Chinese", u"", u"安装"},
      {"Broken", u"", u"ok\uFFFD\u007Fend"},
      {"Quoted", u"", u"padded"},
      {"Absent", u"  dflt  ", u"dflt"},
      {"Absent", u"默认", u"默认"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadIniValue("Starter", c.key, QString::fromUtf16(c.def), ini),
              QString::fromUtf16(c.expected))
        << c.key;

  // A missing file gives the trimmed default, just as an absent key does.
  EXPECT_EQ(ReadIniValue("Starter", "Title", " d ", dir.file("missing.ini")), "d");
}

TEST(ReadIniValue, StopsAtAZeroByteAndAt254Bytes) {
  TempDir dir;
  QByteArray chinese;
  for (int i = 0; i < 200; ++i) chinese += "\xD6\xD0";
  // The explicit length of 19 keeps the zero byte after "ab" in the file; the long value is 200
  // two-byte characters, so 400 bytes.
  const QString ini = dir.write("d.ini", QByteArray("[D]\nnul=ab\0cd\nlong=", 19) + chinese + "\n");
  EXPECT_EQ(ReadIniValue("D", "nul", "", ini), "ab");
  // Only 254 bytes of the value are kept, so 254 / 2 = 127 two-byte characters come back.
  EXPECT_EQ(ReadIniValue("D", "long", "", ini), QString(127, QChar(u'中')));
}

TEST(ReadIniValue, SkipsAUtf8ByteOrderMark) {
  TempDir dir;
  // The three bytes before the section header must be skipped, or the first line would not be read
  // as [Starter].
  const QString ini = dir.write("bom.ini", "\xEF\xBB\xBF[Starter]\r\nTitle=first\r\n");
  EXPECT_EQ(ReadIniValue("Starter", "Title", "", ini), "first");
}

// File names are the platform's own, never put through the code page: folders named with letters
// that code page 936 lacks, or with a blank, work for every routine that opens a file.
TEST(FolderNames, RoutinesWorkInFoldersNamedOutsideTheCodePage) {
  TempDir dir;
  // Takes hold of XDG_RUNTIME_DIR, which the loop below points at each folder in turn.
  const suite::test::EnvironmentSetting runtime("XDG_RUNTIME_DIR");
  for (const QString& name : {QStringLiteral("jörg"), QStringLiteral("用户 ü"), QStringLiteral("with blank")}) {
    const QString folder = dir.mkdir(name);
    dir.write(name + "/Options.ini", "[Starter]\r\nLoading=\xD5\xFD\xD4\xDA\r\n");  // 正在
    dir.write(name + "/Data/t.txt", "a\r\nb");
    // CombinePath puts a backslash before the name, so every routine here must take a backslash as
    // a separator on a platform where it is not one.
    const QString windowsStyle = CombinePath(folder, "Options.ini");
    EXPECT_TRUE(FileExists(windowsStyle)) << name.toStdString();
    EXPECT_EQ(ReadIniValue("Starter", "Loading", "<Null>", windowsStyle), QStringLiteral("正在")) << name.toStdString();
    // Line ends come back as CR LF, with one added after the last line.
    EXPECT_EQ(ReadTextFile(CombinePath(folder, "Data\\t.txt")), "a\r\nb\r\n") << name.toStdString();

    ::chmod(QFile::encodeName(folder).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    EXPECT_EQ(GetTempFolder(), folder + "/tavrel-suite/") << name.toStdString();
  }
}

// Each placeholder is replaced throughout before the next pair is applied: in the first case %1
// becomes a%2, which the later %2 then turns into ab; swapped, %2 goes first and the a%2 inserted
// afterwards stays.
TEST(FillPlaceholders, AppliesThePairsInOrder) {
  const struct {
    const char16_t* text;
    QStringList pairs;
    const char16_t* expected;
  } cases[] = {
      {u"%1-%2", {"%1", "a%2", "%2", "b"}, u"ab-b"},
      {u"%1-%2", {"%2", "b", "%1", "a%2"}, u"a%2-b"},
      {u"x\\y\\z", {"\\", "\r\n"}, u"x\r\ny\r\nz"},
      {u"%1%1", {"%1", "%1%1"}, u"%1%1%1%1"},  // an inserted value is not searched again
      {u"%a %A", {"%a", "x"}, u"x %A"},        // case-sensitive
      {u"abc", {"", "x"}, u"abc"},             // an empty placeholder changes nothing
      {u"abc", {"b"}, u"abc"},                 // a placeholder without a value is ignored
      {u"%1", {}, u"%1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FillPlaceholders(QString::fromUtf16(c.text), c.pairs), QString::fromUtf16(c.expected));
}

// 40000 characters lie past 32767, the largest signed 16-bit count; the whole text must still come
// back, with only the placeholder at its end replaced.
TEST(FillPlaceholders, HandlesTextsBeyond32767Characters) {
  const QString text = QString(40000, u'x') + "%1";
  EXPECT_EQ(FillPlaceholders(text, {"%1", "y"}), QString(40000, u'x') + "y");
}

TEST(ReadTextFile, EndsEveryLineWithCrLfAndYieldsPerLine) {
  TempDir dir;
  const struct {
    QByteArray bytes;
    QString expected;
    int lines;
  } cases[] = {
      {"a\r\nb", "a\r\nb\r\n", 2},
      {"a\r\nb\r\n", "a\r\nb\r\n", 2},
      {"a\rb\r", "a\r\nb\r\n", 2},            // CR alone ends a line
      {"a\nb", "a\nb\r\n", 1},                  // a lone LF stays inside the line
      {"\r\n\r\n", "\r\n\r\n", 2},
      {"", "", 0},
      {"\xD6\xD0\xCE\xC4", QStringLiteral("中文\r\n"), 1},
      {QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b\r\n", 5), 1},
  };
  for (const auto& c : cases) {
    const QString path = dir.write("t.txt", c.bytes);
    // Counts the yields of this one read: one per line, and none for an empty file.
    YieldCounter yields;
    EXPECT_EQ(ReadTextFile(path), c.expected) << c.bytes.toStdString();
    EXPECT_EQ(yields.count(), c.lines);
  }
  // A missing file and a folder both give a null string.
  EXPECT_EQ(ReadTextFile(dir.file("missing.txt")), QString());
  EXPECT_EQ(ReadTextFile(dir.path()), QString());  // a folder
}

TEST(GetTempFolder, GivesThePrivateFolderEndingWithASeparator) {
  const QString folder = GetTempFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_TRUE(folder.endsWith('/'));
  EXPECT_TRUE(FileExists(folder));
  // The folder already ends with a separator, so CombinePath adds none.
  EXPECT_EQ(CombinePath(folder, "word"), folder + "word");
}

// The expectations give the rule: blanks are trimmed, a text starting with ';' yields no fields,
// separators at either end are dropped, and the rest is split at each separator, so "||a||b|"
// gives a, an empty field and b.
TEST(SplitFields, FollowsTheSplittingRules) {
  const struct {
    const char16_t* text;
    char16_t separator;
    QStringList expected;
  } cases[] = {
      {u"  ;abc=1  ", u'=', {}},
      {u"||a||b|", u'|', {"a", "", "b"}},
      {u"", u'=', {""}},
      {u"   ", u'=', {""}},
      {u"a=b=c", u'=', {"a", "b", "c"}},
      {u" a = b ", u'=', {"a ", " b"}},        // only the whole text is trimmed
      {u"===", u'=', {""}},
      {u"\ta=b\t", u'=', {"\ta", "b\t"}},      // tabs are not spaces
      {u"爱=10=4=爫=EP=ài", u'=', {"爱", "10", "4", "爫", "EP", "ài"}},
  };
  for (const auto& c : cases) {
    FieldList list;
    YieldCounter yields;
    SplitFields(QString::fromUtf16(c.text), list, QChar(c.separator));
    EXPECT_EQ(list, c.expected) << QString::fromUtf16(c.text).toStdString();
    // One yield per field produced, so the ';' line yields none.
    EXPECT_EQ(yields.count(), c.expected.size());
  }
}

TEST(SplitFields, AppendsWithoutEmptyingTheList) {
  FieldList list{"kept"};
  SplitFields("a=b", list, '=');
  EXPECT_EQ(list, (QStringList{"kept", "a", "b"}));
}

TEST(ClearList, RemovesEveryItemYieldingEachTime) {
  FieldList list{"a", "b", "c"};
  YieldCounter yields;
  ClearList(list);
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(yields.count(), 3);

  FieldList empty;
  ClearList(empty);
  EXPECT_TRUE(empty.isEmpty());
  // The same counter stays at 3, because clearing an empty list yields nothing.
  EXPECT_EQ(yields.count(), 3);
}

}  // namespace
