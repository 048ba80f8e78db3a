// SPDX-License-Identifier: MIT
#include "platform/ProfileString.h"

#include "platform/CodePage.h"
#include "platform/ProfileScan.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include <optional>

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

// The scan looks for the key's bytes anywhere and then checks where they stand; these are the
// places where bytes of the key stand but do not make the key.
TEST(ProfileScan, FindsTheKeyOnlyWhereItBeginsALineOfTheSection) {
  const QByteArray text =
      "k=before any section\r\n"
      "[other]\r\nk=in another section\r\n"
      "[s]k=on the header line\r\n"
      "xk=k\r\n"                 // the key at the end of another name and as a value
      "kk=longer name\r\n"
      "x=k=\r\n"
      "  k  = \t found \r\n"
      "k=second\r\n"
      "[later]\r\nlast=at the very end";
  struct Case {
    const char* section;
    const char* key;
    std::optional<QByteArray> expected;
  } const cases[] = {
      {"s", "k", "found"},
      {"s", "K", "found"},
      {"other", "k", "in another section"},
      {"s", "kk", "longer name"},
      {"s", "xk", "k"},
      {"s", "x", "k="},
      {"later", "last", "at the very end"},  // the key at the end of the text, no line break
      {"s", "last", std::nullopt},           // the key in a later section
      {"later", "k", std::nullopt},
      {"s", "", std::nullopt},
      {"s", "k=", std::nullopt},             // no name holds "="
      {"s", "[s]k", std::nullopt},           // a header is no key
      {"missing", "k", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::findProfileValue(text, c.section, c.key), c.expected) << c.section << "/" << c.key;
}

TEST(ProfileScan, KeyAtTheStartOfTheTextAndSectionsAfterValuesWithBrackets) {
  EXPECT_EQ(platform::findProfileValue("[s]\nk=v", "s", "k"), QByteArray("v"));
  EXPECT_EQ(platform::findProfileValue("  [s]  \rk=v\r", "s", "k"), QByteArray("v"));
  // A "[" inside a value opens no section; one at the start of a line does, even with blanks.
  const QByteArray text = "[s]\na=see [t] below\n [b\nk=after a header without its bracket\n";
  EXPECT_EQ(platform::findProfileValue(text, "s", "a"), QByteArray("see [t] below"));
  EXPECT_EQ(platform::findProfileValue(text, "s", "k"), std::nullopt);
  EXPECT_EQ(platform::findProfileValue("", "s", "k"), std::nullopt);
}

// The INI rules as a plain line-by-line reader states them: the reference for the scan.
std::optional<QByteArray> referenceValue(const QByteArray& text, QByteArray section, QByteArray key) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  const auto trim = [&](QByteArray s) {
    while (!s.isEmpty() && isBlank(s.front())) s.remove(0, 1);
    while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
    return s;
  };
  const auto same = [](const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
      if (platform::isLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
        if (a.mid(i, 2) != b.mid(i, 2)) return false;
        ++i;
      } else if (QByteArray(1, a[i]).toLower() != QByteArray(1, b[i]).toLower()) {
        return false;
      }
    }
    return true;
  };
  section = trim(section);
  key = trim(key);
  QList<QByteArray> lines;
  QByteArray line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      line += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.append(std::exchange(line, {}));
  }
  lines.append(line);
  bool inSection = false;
  for (const QByteArray& raw : lines) {
    const QByteArray l = trim(raw);
    if (l.startsWith('[')) {
      if (inSection) return std::nullopt;
      const qsizetype close = l.lastIndexOf(']');
      inSection = close > 0 && same(trim(l.mid(1, close - 1)), section);
    } else if (inSection && l.contains('=') && !key.isEmpty() && same(trim(l.left(l.indexOf('='))), key)) {
      QByteArray value = trim(l.mid(l.indexOf('=') + 1));
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
      return value;
    }
  }
  return std::nullopt;
}

// Random texts built from the bytes that matter (line ends, blanks, brackets, "=", letters of
// either case, double-byte characters whose trail byte is a letter, long runs) against the
// reference.
TEST(ProfileScan, AgreesWithALineByLineReaderOnRandomTexts) {
  const QList<QByteArray> pieces = {"\r", "\n", "\r\n", " ", "\t", "[", "]", "=", "\"", "a", "A", "b", "B",
                                    "\xB0\x41", "\xB0\x61", "\xD6\xD0", "\xB0", "[s]", "[S]\n", "\na=", "\nab=",
                                    // long runs, so that sections begin anywhere in the blocks the scan reads at once
                                    QByteArray(61, 'x'), "=[" + QByteArray(70, 'y') + "]", "\n \t[s]\n"};
  const QList<QByteArray> names = {"a", "A", "ab", "aB", "b", "\xB0\x41", "\xB0\x61", "\xD6\xD0" "a", "s", "S", " a "};
  QRandomGenerator random(17);
  for (int round = 0; round < 30000; ++round) {
    QByteArray text;
    for (int n = random.bounded(40); n > 0; --n) text += pieces[random.bounded(pieces.size())];
    const QByteArray section = names[random.bounded(names.size())];
    const QByteArray key = names[random.bounded(names.size())];
    ASSERT_EQ(platform::findProfileValue(text, section, key), referenceValue(text, section, key))
        << "text " << text.toHex().toStdString() << " section " << section.toStdString() << " key "
        << key.toStdString();
  }
}

TEST(ProfileString, ReadsAFileThatChangedSinceTheLastLookUpAfresh) {
  Reader ini("[s]\nk=old\n");
  EXPECT_EQ(ini.read("s", "k"), "old");
  ini.dir.write("t.ini", "[s]\nk=new\n");  // the same size
  EXPECT_EQ(ini.read("s", "k"), "new");
  ini.dir.write("t.ini", "[s]\nj=other\n");
  EXPECT_EQ(ini.read("s", "k"), "dflt");
  QFile::remove(QString::fromUtf8(ini.file));
  EXPECT_EQ(ini.read("s", "j"), "dflt");
}

}  // namespace
