// SPDX-License-Identifier: MIT
// The program files that a grade command names: files as they are given,
// folders by the program files in them (in their subfolders too with
// `recursive`); each once by its path without "." and ".." steps, sorted.
// Everything is read through the HostFiles handed in.
#pragma once

#include <string>
#include <vector>

#include "grade/file.h"
#include "grade/task.h"
#include "platform/host_files.h"

namespace grade {

// How collecting ended: Done, or what ends the command.
enum class PathsEnd { Done, Usage, ClassUnreadable, SystemFault };

struct PathsResult {
  PathsEnd end = PathsEnd::Done;
  std::string error;  // code page 866
};

// A folder contributes the files of the languages the task counts, not those
// whose names begin with "."; a file given by name counts whatever its
// language. What cannot be graded still has its row, so that nobody goes
// missing: a subfolder that cannot be listed (FileProblem::FolderUnreadable)
// and a file named that is no program file (FileProblem::NotAProgram). Only a
// folder named on the command line that cannot be listed at all, or the
// system's want of resources, ends the command.
PathsResult CollectProgramFiles(const std::vector<std::string>& paths, const GradeTask& task,
                                bool recursive, platform::HostFiles& files,
                                std::vector<ProgramPath>& found);

}  // namespace grade
