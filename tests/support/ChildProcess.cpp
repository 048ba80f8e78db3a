// SPDX-License-Identifier: MIT
#include "ChildProcess.h"

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace suite::test {

// The child leaves through _exit with body's result, so it never returns into the test or runs its
// exit handlers; a failed fork gives -1, and a signal gives 128 plus its number, e.g. SIGKILL (9)
// gives 137.
int exitCodeInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) ::_exit(body());
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void limitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

bool nobodyIds(uid_t& uid, gid_t& gid) {
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) return false;
  uid = nobody->pw_uid;
  gid = nobody->pw_gid;
  return true;
}

bool becomeNobody() {
  uid_t uid = 0;
  gid_t gid = 0;
  // Supplementary groups are dropped and the group set before the user id, since after setuid the
  // process may no longer change its groups.
  return nobodyIds(uid, gid) && ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

}  // namespace suite::test
