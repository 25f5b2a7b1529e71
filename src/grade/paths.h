// SPDX-License-Identifier: MIT
// The program files that a grade command names: files as they are given,
// folders by the program files in them (in their subfolders too with
// `recursive`); each once by its path without "." and ".." steps, sorted.
#pragma once

#include <string>
#include <vector>

#include "grade/pool.h"
#include "grade/task.h"

namespace grade {

struct PathsResult {
  bool ok = true;
  bool unreadable = false;  // a folder could not be listed
  std::string error;        // code page 866
};

// A folder contributes the files of the languages the task counts, not those
// whose names begin with "."; a file given by name counts whatever its
// language, as long as it is a program file.
PathsResult CollectProgramFiles(const std::vector<std::string>& paths, const GradeTask& task,
                                bool recursive, std::vector<ProgramPath>& files);

}  // namespace grade
