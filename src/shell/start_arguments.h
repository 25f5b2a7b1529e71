// SPDX-License-Identifier: MIT
// The command line of rudoro. The program itself takes no arguments; --help
// and --version print their text and end it before the terminal is touched.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/start_texts.h"

namespace shell {

inline constexpr int kExitUsage = 64;       // an argument the program does not know
inline constexpr int kExitWriteError = 74;  // the help or version could not be written

// The exit code when the arguments end the program at once (--help,
// --version, an unknown argument), nothing when the program is to start.
// The help and the error of use are in `language`.
std::optional<int> AnswerStartArguments(const std::vector<std::string>& args, Language language,
                                        std::ostream& out, std::ostream& err);

}  // namespace shell
