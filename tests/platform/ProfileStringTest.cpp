#include "platform/ProfileString.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using suite::test::TempDir;

// Reads section/key of `content` through a file, as the programs do, with a 255-byte buffer.
struct Reader {
  TempDir dir;
  QByteArray file;

  explicit Reader(const QByteArray& content) : file(dir.write("t.ini", content).toUtf8()) {}

  QByteArray read(const QByteArray& section, const QByteArray& key, const QByteArray& def = "dflt",
                  unsigned size = 255) const {
    QByteArray buffer(size + 1, '#');
    const unsigned n = platform::GetPrivateProfileStringA(section, key, def, buffer.data(), size, file);
    EXPECT_EQ(buffer[n], '\0');
    return buffer.left(n);
  }
};

TEST(ProfileString, FollowsTheProfileRules) {
  const Reader ini(
      "; a comment\r\n"
      "[Settings]\r\n"
      "Count = 2 \r\n"
      "Path=\"  C:\\Program Files  \"\r\n"
      "Single='x'\r\n"
      "Mixed=\"x'\r\n"
      "Empty=\r\n"
      "count=second\r\n"
      "no equals sign here\r\n"
      "Inner = a = b\r\n"
      "  [ Other ]  \r\n"
      "Count=3\r\n"
      "[settings]\r\n"
      "Late=from a later section of the same name\r\n"
      "[\xD6\xD0]\n"
      "\xCE\xC4=cr-lf-free\n");

  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Settings", "Count", "2"},
      {"SETTINGS", "count", "2"},            // names match without regard to case; first key wins
      {"Settings", "Path", "  C:\\Program Files  "},  // one pair of quotes goes, nothing else
      {"Settings", "Single", "x"},
      {"Settings", "Mixed", "\"x'"},         // quotes that do not match stay
      {"Settings", "Empty", ""},
      {"Settings", "Inner", "a = b"},
      {"Settings", "no equals sign here", "dflt"},
      {"Settings", "Late", "dflt"},          // only the first matching section is read
      {"Other", "Count", "3"},
      {" Settings ", " Count ", "2"},       // spaces around asked names do not matter
      {"\xD6\xD0", "\xCE\xC4", "cr-lf-free"},
      {"Missing", "Count", "dflt"},
      {"Settings", "Missing", "dflt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.read(c.section, c.key), QByteArray(c.expected)) << c.section << "/" << c.key;
}

TEST(ProfileString, LineEndsCanBeCrOnly) {
  const Reader ini("[a]\rk1=one\rk2=two\r\r[b]\rk1=three");
  EXPECT_EQ(ini.read("a", "k2"), "two");
  EXPECT_EQ(ini.read("b", "k1"), "three");
}

TEST(ProfileString, DoubleByteTrailBytesAreNotCaseFolded) {
  // 0xB0 0x41 and 0xB0 0x61 are two different characters; the trail bytes look like "A" and "a".
  const Reader ini("[s]\n\xB0\x41=upper\n\xB0\x61=lower\nAbc=ascii\n");
  EXPECT_EQ(ini.read("s", "\xB0\x61"), "lower");
  EXPECT_EQ(ini.read("s", "\xB0\x41"), "upper");
  EXPECT_EQ(ini.read("s", "aBC"), "ascii");
}

TEST(ProfileString, DefaultLosesTrailingSpacesWhenNothingIsFound) {
  TempDir dir;
  char buffer[255];
  EXPECT_EQ(platform::GetPrivateProfileStringA("s", "k", "  abc  ", buffer, 255,
                                               dir.file("absent.ini").toUtf8()),
            5u);
  EXPECT_STREQ(buffer, "  abc");
}

TEST(ProfileString, ResultIsCutTo254BytesWithoutHalfACharacter) {
  QByteArray ascii(10000, 'x');
  QByteArray chinese;
  for (int i = 0; i < 200; ++i) chinese += "\xD6\xD0";
  const Reader ini("[s]\nlong=" + ascii + "\nwide=a" + chinese + "\n");
  EXPECT_EQ(ini.read("s", "long"), QByteArray(254, 'x'));
  // "a" and 126 characters make 253 bytes; a 127th would need bytes 254 and 255.
  EXPECT_EQ(ini.read("s", "wide"), "a" + chinese.left(252));
  // The default is cut the same way.
  EXPECT_EQ(ini.read("s", "none", ascii), QByteArray(254, 'x'));
  EXPECT_EQ(ini.read("s", "long", "", 4), "xxx");
}

TEST(ProfileString, SurvivesBadFiles) {
  QByteArray binary;
  for (int i = 0; i < 4096; ++i) binary += char((i * 7919) & 0xFF);
  const Reader noise(binary);
  EXPECT_EQ(noise.read("s", "k"), "dflt");

  // A zero byte inside a value is copied; whoever reads the buffer as text stops there.
  const Reader withNul(QByteArray("[s]\nk=ab\0cd\n", 12));
  EXPECT_EQ(withNul.read("s", "k"), QByteArray("ab\0cd", 5));

  const Reader empty("");
  EXPECT_EQ(empty.read("s", "k"), "dflt");

  // A folder where the file should be reads as missing.
  TempDir dir;
  char buffer[255];
  platform::GetPrivateProfileStringA("s", "k", "d", buffer, 255, dir.path().toUtf8());
  EXPECT_STREQ(buffer, "d");
}

TEST(ProfileString, AcceptsBackslashesInTheFilePath) {
  TempDir dir;
  dir.write("sub/x.ini", "[s]\nk=v\n");
  char buffer[255];
  platform::GetPrivateProfileStringA("s", "k", "d", buffer, 255, (dir.path() + "\\sub\\x.ini").toUtf8());
  EXPECT_STREQ(buffer, "v");
}

}  // namespace
