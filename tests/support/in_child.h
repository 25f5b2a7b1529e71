// SPDX-License-Identifier: MIT
// Runs a piece of a test in a child process, for what must not touch the
// test's own process: limits, another user, a mount namespace.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace testing_rig {

// Runs `body` in a child process and returns its exit code (-1 when it did
// not exit).
template <class Body>
int InChild(Body body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_rig
