// SPDX-License-Identifier: MIT
// rudoro-batch: the interactive program's companion for teachers and graders.
// It translates program files and runs them with their input from a file, a
// step limit and exit codes that a script can test (batch/exit_codes.h), and
// grades a class's program files against the cases of a task.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host_files.h"

namespace batch {

// The whole program: `args` are the arguments after the program's name,
// `files` the file system the program files are read from (the real one in
// main), `in` the standard input (read for "--input -"); the program's numbers, the
// Автокод, the memory distribution and the trace go to `out`, messages to
// `err`, all in UTF-8. Returns the exit code. Relative paths are taken from
// the working directory. Output that cannot be written ends with a message
// and the exit code 74. `outIsTerminal` tells whether `out` is a terminal,
// where the grade table may have colours.
int RunBatch(const std::vector<std::string>& args, platform::HostFiles& files, std::istream& in,
             std::ostream& out, std::ostream& err, bool outIsTerminal = false);

}  // namespace batch
