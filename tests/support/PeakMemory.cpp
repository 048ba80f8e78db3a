// SPDX-License-Identifier: MIT
// peak_memory PROGRAM [ARGUMENT...]: runs the program and prints its peak resident memory as
// "peak-kib <n>" on the standard error, then ends with the program's exit code. This process is
// small and holds no libraries beyond the C++ runtime, so the copy of it that becomes the program
// adds next to nothing to the figure (a program's peak counts the process it was started from).
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_memory PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const pid_t child = ::fork();
  if (child < 0) return 2;
  if (child == 0) {
    ::execv(argv[1], argv + 1);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, 0, &usage) < 0) {
  }
  std::fprintf(stderr, "peak-kib %ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
