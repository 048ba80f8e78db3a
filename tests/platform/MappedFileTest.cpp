// SPDX-License-Identifier: MIT
#include "platform/MappedFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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

// Threads scanning the same file and files of their own while another cuts them short: every scan
// ends, and sees the bytes before the new end and zeros after it.
TEST(MappedFile, FilesCutShortWhileSeveralThreadsScanThem) {
  TempDir dir;
  constexpr int kThreads = 6;
  constexpr qsizetype kKept = 3 * 4096 + 5;
  const QByteArray content(64 * 4096 + 11, 'y');
  std::vector<QString> paths;
  for (int i = 0; i < kThreads / 2; ++i) paths.push_back(dir.write(QStringLiteral("f%1").arg(i), content));
  std::vector<std::unique_ptr<platform::MappedFile>> files;
  for (int i = 0; i < kThreads; ++i) files.push_back(std::make_unique<platform::MappedFile>(paths[i % paths.size()]));

  std::atomic<bool> cut = false;
  std::atomic<int> scansAfterCut = 0;
  std::vector<std::thread> scanners;
  std::vector<qsizetype> lastCount(kThreads, -1);
  for (int t = 0; t < kThreads; ++t) {
    scanners.emplace_back([&, t] {
      const QByteArrayView bytes = files[t]->bytes();
      for (bool afterCut = false; !afterCut;) {
        afterCut = cut.load();
        lastCount[t] = std::count(bytes.begin(), bytes.end(), 'y');
      }
      ++scansAfterCut;
    });
  }
  for (const QString& path : paths) ASSERT_TRUE(QFile(path).resize(kKept));
  cut = true;
  for (std::thread& scanner : scanners) scanner.join();
  EXPECT_EQ(scansAfterCut.load(), kThreads);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(lastCount[t], kKept) << "thread " << t;
    const QByteArrayView bytes = files[t]->bytes();
    EXPECT_TRUE(std::all_of(bytes.begin() + kKept, bytes.end(), [](char c) { return c == 0; }));
  }
}

// A bus error outside the files this reader maps belongs to whoever handled bus errors before:
// it reaches that handler, and the reader's own handling stays in place afterwards. Runs in a
// fresh process of its own, so that the earlier handler is there before the reader's comes.
sigjmp_buf earlierHandlerJump;
volatile sig_atomic_t earlierHandlerCalls = 0;

void earlierHandler(int) {
  earlierHandlerCalls = earlierHandlerCalls + 1;
  siglongjmp(earlierHandlerJump, 1);
}

// Reads a page of a file of `dir` mapped by hand and then cut short: a bus error that is not the
// reader's. True when the earlier handler got it.
bool foreignBusErrorReachesEarlierHandler(const TempDir& dir, const char* name) {
  const QString path = dir.write(QString::fromLatin1(name), QByteArray(2 * 4096, 'z'));
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  void* at = ::mmap(nullptr, 2 * 4096, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (at == MAP_FAILED || !QFile(path).resize(10)) return false;
  const int before = earlierHandlerCalls;
  if (sigsetjmp(earlierHandlerJump, 1) == 0) {
    volatile char c = static_cast<const char*>(at)[4096];
    (void)c;
  }
  ::munmap(at, 2 * 4096);
  return earlierHandlerCalls == before + 1;
}

// 0 when both hold, else the number of the step that failed.
int busErrorsOfOthersArePassedOn() {
  struct sigaction earlier {};
  earlier.sa_handler = earlierHandler;
  sigemptyset(&earlier.sa_mask);
  ::sigaction(SIGBUS, &earlier, nullptr);
  TempDir dir;
  const QString own = dir.write("own", QByteArray(3 * 4096, 'x'));
  const platform::MappedFile mapped(own);  // installs the reader's handler over the earlier one
  if (!foreignBusErrorReachesEarlierHandler(dir, "a")) return 1;
  if (!foreignBusErrorReachesEarlierHandler(dir, "b")) return 2;
  // Still the reader's handler for its own files: the earlier one must not see this fault.
  if (!QFile(own).resize(100)) return 3;
  const QByteArrayView bytes = mapped.bytes();
  if (sigsetjmp(earlierHandlerJump, 1) != 0) return 4;
  if (std::count(bytes.begin(), bytes.end(), 'x') != 100) return 5;
  return 0;
}

TEST(MappedFileDeathTest, BusErrorsOfOthersGoToTheEarlierHandler) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(busErrorsOfOthersArePassedOn()), ::testing::ExitedWithCode(0), "");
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
