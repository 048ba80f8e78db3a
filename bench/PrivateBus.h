// SPDX-License-Identifier: MIT
#pragma once
// Benchmarks that start windows run them inside a private session bus of their own
// (dbus-run-session), so that no side pays for launching D-Bus and nothing of it outlives the run.
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace bench {

// Set in the benchmark's environment once it runs inside its bus; its programs need not see it.
inline constexpr const char* kInsideBus = "TAVREL_BENCH_INSIDE_BUS";

// Runs this benchmark (`argv`, as main got it) again inside a private session bus, which ends
// with it. Returns only when that fails, with the exit status to end with.
inline int runInsidePrivateBus(char** argv) {
  if (QStandardPaths::findExecutable("dbus-run-session").isEmpty()) {
    std::fprintf(stderr, "dbus-run-session is not installed\n");
    return 1;
  }
  ::setenv(kInsideBus, "1", 1);
  std::vector<char*> args = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
  for (char** arg = argv; *arg; ++arg) args.push_back(*arg);
  args.push_back(nullptr);
  ::execvp("dbus-run-session", args.data());
  std::perror("dbus-run-session");
  return 1;
}

}  // namespace bench
