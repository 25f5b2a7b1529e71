// SPDX-License-Identifier: MIT
#include "grade/reference.h"

#include <memory>
#include <vector>

#include "batch/exit_codes.h"
#include "batch/program.h"
#include "batch/visible_text.h"
#include "grade/case_run.h"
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

// What the reference prints becomes part of the task: all its cases
// together keep at most this many numbers (4 MB), about what a task file of
// the largest size could list itself.
constexpr uint64_t kMaxReferenceNumbers = 1000000;

// The numbers a reference prints, all of them, up to the task's limit for a
// case and the room left of kMaxReferenceNumbers.
class KeptOutput : public batch::RunOutput {
 public:
  KeptOutput(std::vector<int32_t>& numbers, uint64_t maxOutputs, uint64_t room)
      : numbers_(numbers), maxOutputs_(maxOutputs), room_(room) {}

  bool Number(int32_t value) override {
    if (numbers_.size() == maxOutputs_) return false;
    if (numbers_.size() == room_) {
      outOfRoom_ = true;
      return false;
    }
    numbers_.push_back(value);
    return true;
  }
  bool TraceLine(const std::string&) override { return true; }
  bool OutOfRoom() const { return outOfRoom_; }

 private:
  std::vector<int32_t>& numbers_;
  uint64_t maxOutputs_;
  uint64_t room_;
  bool outOfRoom_ = false;
};

// The case run on the reference: its expectations, or why there are none.
// `kept` counts the numbers kept for all cases so far.
std::string TakeExpectations(const GradeTask& task, size_t k, const Program& program,
                             GradeCase& gradeCase, uint64_t& kept) {
  core::MachineState machine = program.machine;
  CaseInput input(gradeCase.input);
  std::vector<int32_t> numbers;
  KeptOutput output(numbers, task.maxOutputs, kMaxReferenceNumbers - kept);
  const batch::RunResult run =
      batch::RunMachine(machine, input, output, {StepsOf(task, gradeCase), false});
  if (output.OutOfRoom()) {
    return Utf8("на все случаи эталон выводит больше "_cp) + std::to_string(kMaxReferenceNumbers) +
           Utf8(" чисел"_cp);
  }
  std::string problem = LimitText(task, k, run.end);
  if (!problem.empty()) return problem;
  kept += numbers.size();
  gradeCase.checksOutput = true;
  gradeCase.output = std::move(numbers);
  if (run.end == batch::RunEnd::Fault) gradeCase.error = machine::FaultMessage(run.outcome);
  gradeCase.fromReference = true;
  return "";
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
  uint64_t kept = 0;
  for (size_t k = 0; k < task.cases.size(); ++k) {
    GradeCase& gradeCase = task.cases[k];
    if (!TakesFromReference(gradeCase)) continue;
    const std::string problem = TakeExpectations(task, k, *program, gradeCase, kept);
    if (!problem.empty()) {
      message = VisibleText(taskPath) + ":" + std::to_string(gradeCase.line) + ":" +
                std::to_string(gradeCase.column) + ": " + Utf8("эталон "_cp) +
                VisibleText(task.reference) + ", " + CaseHeading(task, k) + ": " + problem;
      return kExitUsage;
    }
  }
  return kExitDone;
}

}  // namespace grade
