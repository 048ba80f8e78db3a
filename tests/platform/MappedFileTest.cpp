#include "platform/MappedFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using suite::test::TempDir;

TEST(MappedFile, ShowsTheFileOrNothing) {
  TempDir dir;
  const QString path = dir.write("sub/a.lxd", "abc\r\n");
  EXPECT_EQ(platform::MappedFile(path).bytes(), QByteArrayView("abc\r\n"));
  EXPECT_EQ(platform::MappedFile(dir.path() + "\\sub\\a.lxd").bytes(), QByteArrayView("abc\r\n"));
  EXPECT_TRUE(platform::MappedFile(dir.write("empty", {})).bytes().isEmpty());
  EXPECT_TRUE(platform::MappedFile(dir.file("missing")).bytes().isEmpty());
  EXPECT_TRUE(platform::MappedFile(dir.path()).bytes().isEmpty());
  EXPECT_TRUE(platform::MappedFile(QString()).bytes().isEmpty());
}

// Another program may rewrite a file in place while a scan holds it: the pages beyond the new end
// read as zeros and the program goes on.
TEST(MappedFile, AFileCutShortWhileMappedReadsAsZerosBeyondItsNewEnd) {
  TempDir dir;
  const QByteArray content(5 * 4096 + 7, 'x');
  const QString path = dir.write("big", content);
  const platform::MappedFile mapped(path);
  mapped.prepare(0, mapped.bytes().size());
  ASSERT_EQ(mapped.bytes(), QByteArrayView(content));

  QFile file(path);
  ASSERT_TRUE(file.resize(100));
  const QByteArrayView bytes = mapped.bytes();
  EXPECT_EQ(bytes.size(), content.size());
  EXPECT_EQ(bytes.first(100), QByteArrayView(content).first(100));
  EXPECT_TRUE(std::all_of(bytes.begin() + 100, bytes.end(), [](char c) { return c == 0; }));
  mapped.prepare(0, bytes.size());  // making absent pages present fails quietly
}

TEST(MappedFile, ManyMappingsAtOnce) {
  TempDir dir;
  const QString path = dir.write("f", "data");
  std::vector<std::unique_ptr<platform::MappedFile>> files;
  for (int i = 0; i < 100; ++i) files.push_back(std::make_unique<platform::MappedFile>(path));
  // Beyond the slots the bus-error guard watches, a file is read into memory instead of mapped.
  for (const auto& file : files) EXPECT_EQ(file->bytes(), QByteArrayView("data"));
  files.clear();
  EXPECT_EQ(platform::MappedFile(path).bytes(), QByteArrayView("data"));
}

}  // namespace
