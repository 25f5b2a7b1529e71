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

// Where in the program a run's fault happened: the address of its
// instruction's cell and, for a translated program, the lines it came from.
struct FaultPlace {
  int cell = 0;          // 0: the run did not end at a fault
  int autocodeLine = 0;  // of the .avt text or of the Автокод generated from a .pas text
  int pascalLine = 0;    // of a .pas text
};

struct CaseResult {
  bool passed = false;
  CaseRun run;
  FaultPlace place;
};

struct FileResult {
  std::string path;  // as found
  core::ProgramKind language = core::ProgramKind::Yamk;
  FileProblem problem = FileProblem::None;
  batch::TranslationResult translation;                             // the first translation error
  platform::ReadFailure readFailure = platform::ReadFailure::None;  // Unreadable, SystemFault
  std::vector<int> badLines;      // .jmk lines left out (their cells cleared), graded all the same
  std::vector<CaseResult> cases;  // one per case of the task, all failed after a problem
  size_t passed = 0;
  uint64_t score = 0;  // the points of the cases passed
};

// Reads the file through `files`, which may be called from several threads.
FileResult GradeFile(const GradeTask& task, const ProgramPath& file, platform::HostFiles& files);

// Case `k` of the task run on a fresh copy of the program's machine, within
// the case's limits.
CaseRun RunCaseOf(const GradeTask& task, size_t k, const batch::Program& program);

// Where the run's fault lies in the program; nothing for another end.
FaultPlace PlaceOf(const CaseRun& run, const batch::Program& program);

}  // namespace grade
