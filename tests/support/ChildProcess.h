// SPDX-License-Identifier: MIT
#pragma once
// Runs a part of a test in a child process: under a file-size limit, as another user, or to be
// killed half-way, without touching the test process itself.
#include <functional>
#include <sys/resource.h>

namespace suite::test {

// Runs `body` in a forked child and returns its exit code (what `body` returned), or 128 plus the
// signal that ended it. The child never returns into the test.
int exitCodeInChild(const std::function<int()>& body);

// For use inside such a child: limits the size of files it writes to `bytes`; a write past it
// fails with EFBIG instead of ending the process.
void limitFileSize(rlim_t bytes);

// For use inside such a child: becomes the user "nobody" (and its group). False when that fails.
bool becomeNobody();

// The user and group ids of "nobody"; false when there is no such user.
bool nobodyIds(uid_t& uid, gid_t& gid);

}  // namespace suite::test
