// SPDX-License-Identifier: MIT
// rudoro: the educational computer in the terminal. Takes no arguments but
// --help and --version, which are answered before the terminal is touched.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/host_files.h"
#include "platform/terminal.h"
#include "shell/session.h"
#include "shell/start_arguments.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto code = shell::AnswerStartArguments(args, std::cout, std::cerr)) return *code;
  std::string error;
  auto terminal = platform::TerminalDevice::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  platform::SystemFiles files;  // keeps the directory the browser left the user in
  auto stores = std::make_unique<shell::ProgramStores>();
  // A file-size limit must fail a save with its message, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  shell::RunSession(*terminal, files, *stores, terminal->ShowsColors());
}
