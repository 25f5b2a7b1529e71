// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as rudoro-batch's arguments (split at NUL
// bytes). The command line either makes a complete command or gives an error
// text; no text to be printed holds a control character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_line.h"
#include "batch/visible_text.h"
#include "fuzz_checks.h"

namespace {

using batch::Action;
using fuzz::Require;

// Each byte is compared as unsigned: where char is signed, the code page 866 letters from 0x80 up
// would be negative and count as below 32.
bool NoControlBytes(std::string_view cp866) {
  for (char c : cp866)
    if (static_cast<uint8_t>(c) < 32 || c == 127) return false;
  return true;
}

// Looks for both ways to start a terminal sequence: ESC itself, and C2 9B, the UTF-8 form of
// U+009B, which stands for ESC with "[". Other control characters pass.
bool NoEscape(std::string_view utf8) {
  return utf8.find('\x1b') == std::string_view::npos &&
         utf8.find("\xc2\x9b") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  // The bytes a, NUL, NUL, b make three arguments, the middle one empty; a NUL at the very end
  // adds none. What follows the sixteenth argument is dropped.
  while (!rest.empty() && args.size() < 16) {
    size_t end = std::min(rest.find('\0'), rest.size());
    args.emplace_back(rest.substr(0, end));
    // With no NUL left, end is already the size of rest, so end + 1 is cut back: remove_prefix
    // beyond the end is undefined.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  batch::Command command;
  std::string error;
  if (!batch::ParseCommandLine(args, command, error)) {
    Require(!error.empty(), "a refused command line without an error text");
    Require(NoControlBytes(error), "a control code in the error text");
    return 0;
  }
  Require(error.empty(), "an error text for a command line taken");
  // Help and version need no program file, so they leave before the checks on files.
  if (command.action == Action::Help || command.action == Action::Version) return 0;
  if (command.action == Action::Grade) {
    const grade::GradeCommand& graded = command.grade;
    Require(!graded.task.empty() || !graded.paths.empty(), "a grade command without its task");
    Require(!graded.paths.empty(), "a grade command without files");
    Require(graded.jobs <= grade::kMaxJobs, "more jobs than allowed");
    Require(!command.hasInput && !command.trace, "run options taken for grade");
    return 0;
  }
  Require(command.action == Action::Translate || command.action == Action::Run, "no action");
  Require(!command.files.empty(), "a command without its program file");
  for (const std::string& file : command.files) {
    Require(NoEscape(batch::VisibleText(file)), "a file name printed with an escape");
  }
  if (command.action == Action::Translate) {
    Require(!command.hasInput && !command.trace && command.maxSteps == batch::kDefaultMaxSteps,
            "run options taken for translate");
  }
  if (command.hasInput) Require(!command.input.empty(), "an empty input file name taken");
  return 0;
}
