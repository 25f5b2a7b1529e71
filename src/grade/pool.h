// SPDX-License-Identifier: MIT
// Grading many files on several threads: each worker takes the next file
// not yet taken; the results stand in the order of the files whatever the
// scheduling.
#pragma once

#include <vector>

#include "grade/file.h"

namespace grade {

struct ProgramPath {
  std::string path;
  core::ProgramKind language = core::ProgramKind::Yamk;
};

// `jobs` threads at the most (at least one, never more than the files).
std::vector<FileResult> GradeFiles(const GradeTask& task, const std::vector<ProgramPath>& files,
                                   unsigned jobs);

}  // namespace grade
