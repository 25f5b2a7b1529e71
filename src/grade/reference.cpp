// SPDX-License-Identifier: MIT
#include "grade/reference.h"

#include <memory>

#include "batch/exit_codes.h"
#include "batch/program.h"
#include "batch/visible_text.h"
#include "grade/file.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using batch::ErrorPlace;
using batch::kExitDone;
using batch::kExitUnreadable;
using batch::kExitUsage;
using batch::LanguageOfFile;
using batch::Program;
using batch::VisibleText;
using platform::Utf8;
using platform::literals::operator""_cp;

bool TakesFromReference(const GradeCase& gradeCase) {
  return !gradeCase.checksOutput && gradeCase.error.empty();
}

// Why the reference gave no expectation for a case; "" when it gave one.
std::string RunProblem(const GradeTask& task, size_t k, const CaseRun& run) {
  switch (run.end) {
    case CaseEnd::Stopped:
    case CaseEnd::Fault:
      return "";
    case CaseEnd::StepsRanOut:
      return StepLimitText(StepsOf(task, task.cases[k]));
    case CaseEnd::InputRanOut:
      return Utf8("ввод кончился"_cp);
    case CaseEnd::TooManyOutputs:
      break;
  }
  return Utf8("выводов больше "_cp) + std::to_string(task.maxOutputs);
}

// The reference read and translated; an exit code and its message if not.
int LoadReference(platform::HostFiles& files, const std::string& taskPath, const GradeTask& task,
                  Program& program, std::string& message) {
  const std::string path = ReferencePath(taskPath, task.reference);
  const std::string named = Utf8("эталон "_cp) + VisibleText(task.reference);
  if (!batch::ReadProgram(files, path, *LanguageOfFile(path), program)) {
    message = named + Utf8(" не читается"_cp);
    return kExitUnreadable;
  }
  FileResult loaded;
  loaded.badLines = program.badLines;
  if (!loaded.badLines.empty()) {
    message = named + ": " + BadLinesText(loaded);
    return kExitUsage;
  }
  if (program.language == core::ProgramKind::Yamk) return kExitDone;
  loaded.translation = batch::Translate(program);
  if (loaded.translation.place == ErrorPlace::None) return kExitDone;
  loaded.problem = FileProblem::NotTranslated;
  message = named + ": " + ProblemText(loaded);
  return kExitUsage;
}

}  // namespace

std::string ReferencePath(const std::string& taskPath, const std::string& reference) {
  const size_t slash = taskPath.rfind('/');
  if (reference.starts_with('/') || slash == std::string::npos) return reference;
  return taskPath.substr(0, slash + 1) + reference;
}

int TakeExpectationsFromReference(platform::HostFiles& files, const std::string& taskPath,
                                  GradeTask& task, std::string& message) {
  if (task.reference.empty()) return kExitDone;
  auto program = std::make_unique<Program>();  // 64 lines of text twice, tables: not for the stack
  int code = LoadReference(files, taskPath, task, *program, message);
  if (code != kExitDone) {
    message = VisibleText(taskPath) + ": " + message;
    return code;
  }
  for (size_t k = 0; k < task.cases.size(); ++k) {
    GradeCase& gradeCase = task.cases[k];
    if (!TakesFromReference(gradeCase)) continue;
    const CaseRun run = RunCaseOf(task, k, *program);
    const std::string problem = RunProblem(task, k, run);
    if (!problem.empty()) {
      message = VisibleText(taskPath) + ":" + std::to_string(gradeCase.line) + ":" +
                std::to_string(gradeCase.column) + ": " + Utf8("эталон "_cp) +
                VisibleText(task.reference) + ", " + CaseHeading(task, k) + ": " + problem;
      return kExitUsage;
    }
    gradeCase.checksOutput = true;
    gradeCase.output = run.outputs;
    if (run.end == CaseEnd::Fault) gradeCase.error = machine::FaultMessage(run.outcome);
    gradeCase.fromReference = true;
  }
  return kExitDone;
}

}  // namespace grade
