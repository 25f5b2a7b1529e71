// SPDX-License-Identifier: MIT
#include "shell/start_arguments.h"

#include "core/version.h"
#include "platform/cp866.h"
#include "platform/host_files.h"

namespace shell {

// Answers the command line by checking every argument before it prints a text, so one unknown
// argument among known ones yields only the error and kExitUsage.
std::optional<int> AnswerStartArguments(const std::vector<std::string>& args, Language language,
                                        std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "--version") continue;
    err << "rudoro: " << TextOf(StartText::UnknownArgument, language)
        << platform::Utf8(platform::DisplayName(arg)) << '\n'
        << TextOf(StartText::MoreHelp, language) << '\n';
    return kExitUsage;
  }
  // The first argument decides: `--version --help` prints the version alone.
  if (args.front() == "--version") {
    out << "rudoro " << core::kVersion << '\n';
  } else {
    out << TextOf(StartText::Help, language);
  }
  // Flushing first lets a failed buffered write show in the stream's state.
  out.flush();
  return out ? 0 : kExitWriteError;
}

}  // namespace shell
