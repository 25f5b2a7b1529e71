// SPDX-License-Identifier: MIT
#include "grade/file.h"

#include <memory>

namespace grade {
namespace {

// The machine words of the file: false with the problem when there are none.
bool LoadProgram(const GradeTask& task, platform::HostFiles& files, FileResult& result,
                 batch::Program& program) {
  if (result.problem != FileProblem::None) return false;
  if (!Counts(task, result.language)) {
    result.problem = FileProblem::LanguageNotInTask;
    return false;
  }
  if (!batch::ReadProgram(files, result.path, result.language, program, &result.readFailure)) {
    bool want = batch::WantsResources(result.readFailure);
    result.problem = want ? FileProblem::SystemFault : FileProblem::Unreadable;
    return false;
  }
  result.badLines = program.badLines;
  if (program.language == core::ProgramKind::Yamk) return true;
  result.translation = batch::Translate(program);
  if (result.translation.place == batch::ErrorPlace::None) return true;
  result.problem = FileProblem::NotTranslated;
  return false;
}

// Whether a run gives what the case asks: STOP, or the fault named by the
// case, and the case's numbers when it names them. An undefined operand
// named without its address is one at any address.
bool Passes(const GradeCase& gradeCase, const CaseRun& run) {
  if (gradeCase.checksOutput && !run.outputMatches) return false;
  if (gradeCase.error.empty()) return run.end == batch::RunEnd::Stopped;
  if (run.end != batch::RunEnd::Fault) return false;
  if (gradeCase.anyAddress) return run.outcome.fault == machine::Fault::UndefinedOperand;
  return machine::FaultMessage(run.outcome) == gradeCase.error;
}

}  // namespace

CaseRun RunCaseOf(const GradeTask& task, size_t k, const batch::Program& program) {
  const GradeCase& gradeCase = task.cases[k];
  return RunCase(program.machine, gradeCase.input,
                 gradeCase.checksOutput ? &gradeCase.output : nullptr,
                 {StepsOf(task, gradeCase), task.maxOutputs});
}

FaultPlace PlaceOf(const CaseRun& run, const batch::Program& program) {
  if (run.end != batch::RunEnd::Fault) return {};
  return {run.cell, batch::AutocodeLineOfCell(program, run.cell),
          batch::PascalLineOfCell(program, run.cell)};
}

FileResult GradeFile(const GradeTask& task, const ProgramPath& file, platform::HostFiles& files) {
  FileResult result;
  result.path = file.path;
  result.language = file.language;
  result.problem = file.problem;
  result.cases.resize(task.cases.size());
  auto program =
      std::make_unique<batch::Program>();  // 64 lines of text twice, tables: not for the stack
  if (!LoadProgram(task, files, result, *program)) return result;
  for (size_t k = 0; k < task.cases.size(); ++k) {
    CaseResult& caseResult = result.cases[k];
    caseResult.run = RunCaseOf(task, k, *program);
    caseResult.place = PlaceOf(caseResult.run, *program);
    caseResult.passed = Passes(task.cases[k], caseResult.run);
    result.passed += caseResult.passed;
    result.score += caseResult.passed ? task.cases[k].points : 0;
  }
  return result;
}

}  // namespace grade
