// SPDX-License-Identifier: MIT
// Runs its arguments as a job-control shell runs a foreground job: in a
// process group of its own that owns the terminal, so that a stop signal
// stops it (the group of a plain script's child is orphaned, and the system
// discards such stops). The process stays the caller's child: it becomes the
// program it runs.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  setpgid(0, 0);
  int tty = open("/dev/tty", O_RDWR | O_CLOEXEC);
  if (tty >= 0) {
    std::signal(SIGTTOU, SIG_IGN);  // taking the terminal from the background
    tcsetpgrp(tty, getpgrp());
    std::signal(SIGTTOU, SIG_DFL);
    close(tty);
  }
  execv(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
