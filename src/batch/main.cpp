// SPDX-License-Identifier: MIT
// rudoro-batch: translates and runs rudoro program files from the command
// line; see `rudoro-batch --help`.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "platform/host_files.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::SystemFiles files;
  return batch::RunBatch(args, files, std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}
