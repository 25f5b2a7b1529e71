// SPDX-License-Identifier: MIT
// A teacher's own solution as the source of a task's expectations: a case
// that states neither `output` nor `error` expects what the reference does on
// its input, its numbers and, when it ends at a run-time fault, that fault.
// The reference runs once per such case, before any pupil's program.
#pragma once

#include <string>

#include "grade/task.h"
#include "platform/host_files.h"

namespace grade {

// The reference's host path: the task's `reference` taken from the folder of
// the task file (as is when it is absolute).
std::string ReferencePath(const std::string& taskPath, const std::string& reference);

// Fills the expectations of the cases that take them from the reference. An
// exit code: done; 66 when the reference cannot be read; 64 when it does not
// translate, has bad .jmk lines, or runs out of steps or input or prints
// too much on a case. `message` (UTF-8) then says so, after "TASK: " or, for
// a case, "TASK:LINE:COL: ".
int TakeExpectationsFromReference(platform::HostFiles& files, const std::string& taskPath,
                                  GradeTask& task, std::string& message);

}  // namespace grade
