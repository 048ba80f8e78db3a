// SPDX-License-Identifier: MIT
#include "MappedFile.h"

#include "FileSystem.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The mappings alive at present, read by the bus-error handler. Scans nest (a click handled in the
// middle of one scan runs another), so several can be alive at once.
struct LiveRange {
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
};
constexpr int kMaxLiveRanges = 32;
LiveRange liveRanges[kMaxLiveRanges];

std::uintptr_t pageSize() {
  static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

struct sigaction previousBusAction;

// Hands a bus error that is not ours to the handling it had before this handler came. A handler
// function is called as it is; the default action is restored for this one fault (the process
// ends, as it would have without us); an ignored bus error raised by a read would fault forever,
// so it too takes the default action. Restoring the default uses sigaction(), which is
// async-signal-safe; calling the previous handler from inside ours is the compromise every
// chained handler makes: it runs with our signal mask, on our stack.
void passOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction& previous = previousBusAction;
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction) {
      previous.sa_sigaction(signal, info, context);
      return;
    }
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
    return;
  }
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, nullptr);
  if (info->si_code <= 0) ::raise(signal);  // sent, not raised by a read: send it again
}

// Reading a mapped page that lies beyond the end of a file that shrank raises a bus error. Inside
// one of our mappings, the pages from the faulting one to the mapping's end are replaced by zero
// pages and the read is retried. Any other bus error is passed on; this handler stays in place.
void onBusError(int signal, siginfo_t* info, void* context) {
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (info->si_code > 0) {
    for (const LiveRange& range : liveRanges) {
      const std::uintptr_t begin = range.begin.load(), end = range.end.load();
      if (begin == 0 || at < begin || at >= end) continue;
      const std::uintptr_t page = at & ~(pageSize() - 1);
      if (::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
        return;
    }
  }
  passOn(signal, info, context);
}

void installBusErrorHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    pageSize();
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previousBusAction);
  });
}

// Returns false when every slot is taken; the mapping is then not made.
bool registerRange(std::uintptr_t begin, std::uintptr_t end) {
  for (LiveRange& range : liveRanges) {
    std::uintptr_t expected = 0;
    if (range.begin.load() == 0 && range.end.compare_exchange_strong(expected, end)) {
      range.begin.store(begin);
      return true;
    }
  }
  return false;
}

void unregisterRange(std::uintptr_t begin) {
  for (LiveRange& range : liveRanges) {
    if (range.begin.load() != begin) continue;
    range.begin.store(0);
    range.end.store(0);
    return;
  }
}

std::uintptr_t roundedToPages(std::uintptr_t size) {
  return (size + pageSize() - 1) & ~(pageSize() - 1);
}

}  // namespace

MappedFile::MappedFile(const QString& path) {
  if (path.isEmpty() || path.contains(QChar(u'\0'))) return;
  const int fd = ::open(pathBytes(nativePath(path)).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    installBusErrorHandler();
    void* at = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      const auto begin = reinterpret_cast<std::uintptr_t>(at);
      if (registerRange(begin, begin + roundedToPages(static_cast<std::uintptr_t>(info.st_size)))) {
        data_ = static_cast<const char*>(at);
        size_ = static_cast<qsizetype>(info.st_size);
        mapped_ = true;
      } else {
        ::munmap(at, static_cast<size_t>(info.st_size));
      }
    }
    if (!mapped_) readCopy(fd);
  }
  ::close(fd);
}

// Without a mapping (every watched slot taken, or a file system that cannot map) the file is read
// into memory instead, so that it still shows its bytes.
void MappedFile::readCopy(int fd) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return;
  copy_ = file.readAll();
  data_ = copy_.constData();
  size_ = copy_.size();
}

MappedFile::~MappedFile() {
  if (!mapped_) return;
  unregisterRange(reinterpret_cast<std::uintptr_t>(data_));
  ::munmap(const_cast<char*>(data_), static_cast<size_t>(size_));
}

void MappedFile::prepare(qsizetype offset, qsizetype length) const {
  if (!mapped_ || offset >= size_ || length <= 0) return;
  const auto start = reinterpret_cast<std::uintptr_t>(data_ + offset) & ~(pageSize() - 1);
  const auto stop = reinterpret_cast<std::uintptr_t>(data_ + std::min(size_, offset + length));
  // Pages of a file that shrank meanwhile are left to the bus-error handler.
  ::madvise(reinterpret_cast<void*>(start), stop - start, MADV_POPULATE_READ);
}

}  // namespace platform
