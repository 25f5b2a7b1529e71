// SPDX-License-Identifier: MIT
// rudoro: the educational computer in the terminal. Takes no arguments but
// --help and --version, which are answered before the terminal is touched.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/host_files.h"
#include "platform/terminal.h"
#include "shell/session.h"
#include "shell/start_arguments.h"
#include "shell/start_texts.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const shell::Language language = shell::MessageLanguageOfEnvironment();
  if (auto code = shell::AnswerStartArguments(args, language, std::cout, std::cerr)) return *code;
  platform::OpenFailure failure{};
  auto terminal = platform::TerminalDevice::Open(failure);
  if (!terminal) {
    std::cerr << shell::OpenFailureText(failure, std::getenv("TERM"), language) << '\n';
    return 1;
  }
  platform::SystemFiles files;  // keeps the directory the browser left the user in
  auto stores = std::make_unique<shell::ProgramStores>();
  // A file-size limit must fail a save with its message, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  shell::RunSession(*terminal, files, *stores, terminal->ShowsColors());
}
