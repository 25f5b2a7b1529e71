// SPDX-License-Identifier: MIT
// Grading many files on several threads: each worker takes the next file
// not yet taken, and the results go to the report in the order of the files
// as soon as those before them are done. At most one result per worker waits
// for its turn, so memory is bounded by the number of jobs, not by the class.
#pragma once

#include <functional>
#include <vector>

#include "grade/file.h"

namespace grade {

struct PoolEnd {
  unsigned workers = 1;      // the threads that graded, the calling one included
  bool outOfMemory = false;  // a file could not be graded for want of memory
  bool stopped = false;      // `row` refused a result
};

// `jobs` workers at the most (at least one, never more than the files); the
// calling thread is one of them and alone calls `row`. A thread the system
// refuses, or a worker that meets want of memory, leaves the work to the
// others; the grading ends only when the calling thread meets it too.
PoolEnd GradeFiles(const GradeTask& task, const std::vector<ProgramPath>& files,
                   platform::HostFiles& hostFiles, unsigned jobs,
                   const std::function<bool(const FileResult&)>& row);

}  // namespace grade
