// SPDX-License-Identifier: MIT
// One pupil's program file graded against every case of a task: read and
// translated once, then each case run from a fresh copy of the loaded
// machine.
#pragma once

#include <string>
#include <vector>

#include "batch/program.h"
#include "grade/case_run.h"
#include "grade/task.h"

namespace grade {

// Why a file's cases did not run. SystemFault is the system's want of
// resources, no fault of the file: it ends the grading.
enum class FileProblem {
  None,
  Unreadable,
  LanguageNotInTask,
  NotTranslated,
  FolderUnreadable,  // a subfolder met on the walk that cannot be listed
  NotAProgram,       // a file named on the command line that is no program file
  SystemFault,
};

// A row of the report to come: a program file, or what stands for one.
struct ProgramPath {
  std::string path;
  core::ProgramKind language = core::ProgramKind::Yamk;  // of a program file
  FileProblem problem = FileProblem::None;               // known before it is read
};

struct CaseResult {
  bool passed = false;
  CaseRun run;
};

struct FileResult {
  std::string path;  // as found
  core::ProgramKind language = core::ProgramKind::Yamk;
  FileProblem problem = FileProblem::None;
  batch::TranslationResult translation;                             // the first translation error
  platform::ReadFailure readFailure = platform::ReadFailure::None;  // Unreadable, SystemFault
  std::vector<CaseResult> cases;  // one per case of the task, all failed after a problem
  size_t passed = 0;
};

// Reads the file through `files`, which may be called from several threads.
FileResult GradeFile(const GradeTask& task, const ProgramPath& file, platform::HostFiles& files);

}  // namespace grade
