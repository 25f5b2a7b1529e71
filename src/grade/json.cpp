// SPDX-License-Identifier: MIT
// The grade report as JSON, for scripts.
#include <nlohmann/json.hpp>

#include "batch/trace_line.h"
#include "grade/reports.h"
#include "grade/summary.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using json = nlohmann::ordered_json;  // keys in the order they are written

const char* EndCode(batch::RunEnd end) {
  switch (end) {
    case batch::RunEnd::Stopped:
      return "stop";
    case batch::RunEnd::Fault:
      return "error";
    case batch::RunEnd::StepLimit:
      return "steps_ran_out";
    case batch::RunEnd::InputEnded:
    case batch::RunEnd::NotANumber:
      return "input_ran_out";
    case batch::RunEnd::OutputRefused:
      break;
  }
  return "too_many_outputs";
}

const char* ProblemCode(FileProblem problem) {
  switch (problem) {
    case FileProblem::Unreadable:
      return "unreadable";
    case FileProblem::LanguageNotInTask:
      return "language_not_in_task";
    case FileProblem::NotTranslated:
      return "not_translated";
    case FileProblem::None:
      break;
  }
  return nullptr;
}

json LineOrNull(int line) {
  return line > 0 ? json(line) : json(nullptr);
}

// Where a fault happened: the instruction's address and its lines.
json PlaceObject(const FaultPlace& place) {
  if (place.cell == 0) return nullptr;
  return {{"address", batch::AddressOfCellText(place.cell)},
          {"autocode_line", LineOrNull(place.autocodeLine)},
          {"pascal_line", LineOrNull(place.pascalLine)}};
}

json ErrorOf(const std::string& cp866) {
  return cp866.empty() ? json(nullptr) : json(platform::Utf8(cp866));
}

// A hidden case tells only whether it passed; a case of a file with a
// problem did not run.
json CaseObject(const GradeTask& task, const FileResult& file, size_t k) {
  const GradeCase& gradeCase = task.cases[k];
  const CaseResult& result = file.cases[k];
  json object = {{"case", k + 1},
                 {"name", gradeCase.name},
                 {"hidden", gradeCase.hidden},
                 {"points", gradeCase.points},
                 {"passed", result.passed}};
  if (gradeCase.hidden) return object;
  object["input"] = gradeCase.input;
  object["expected_output"] = gradeCase.checksOutput ? json(gradeCase.output) : json(nullptr);
  object["expected_error"] = ErrorOf(gradeCase.error);
  object["expected_from_reference"] = gradeCase.fromReference;
  if (file.problem != FileProblem::None) return object;
  const ShownNumbers& outputs = result.run.outputs;
  object["output"] =
      std::vector<int32_t>(outputs.numbers.begin(), outputs.numbers.begin() + outputs.shown);
  object["output_from"] = outputs.from;
  object["output_count"] = outputs.count;
  object["end"] = EndCode(result.run.end);
  object["error"] = result.run.end == batch::RunEnd::Fault
                        ? ErrorOf(machine::FaultMessage(result.run.outcome))
                        : json(nullptr);
  object["place"] = PlaceObject(result.place);
  return object;
}

json TranslationErrorOf(const FileResult& file) {
  if (file.problem != FileProblem::NotTranslated) return nullptr;
  const batch::TranslationResult& error = file.translation;
  bool placed = error.place != batch::ErrorPlace::NoPosition;
  return {{"message", platform::Utf8(error.message)},
          {"line", placed ? json(error.line) : json(nullptr)},
          {"column", placed ? json(error.column) : json(nullptr)},
          {"in_generated_autocode", error.place == batch::ErrorPlace::GeneratedAutocode}};
}

json FileObject(const GradeTask& task, const FileResult& file) {
  const char* problem = ProblemCode(file.problem);
  json cases = json::array();
  for (size_t k = 0; k < file.cases.size(); ++k) cases.push_back(CaseObject(task, file, k));
  return {{"file", file.path},
          {"language", LanguageCode(file.language)},
          {"passed", file.passed},
          {"total", task.cases.size()},
          {"score", file.score},
          {"max_score", MaxScore(task)},
          {"bad_lines", file.badLines},
          {"problem", problem != nullptr ? json(problem) : json(nullptr)},
          {"translation_error", TranslationErrorOf(file)},
          {"cases", std::move(cases)}};
}

// The class: files, those that passed every case, the mean score, and per
// case how many files passed it.
json SummaryObject(const GradeTask& task, const ClassSummary& summary) {
  json cases = json::array();
  for (size_t k = 0; k < task.cases.size(); ++k) {
    cases.push_back({{"case", k + 1},
                     {"name", task.cases[k].name},
                     {"points", task.cases[k].points},
                     {"passed", summary.passedCase[k]}});
  }
  return {{"files", summary.files},
          {"passed_all", summary.passedAll},
          {"mean_score", static_cast<double>(MeanScoreHundredths(summary)) / 100},
          {"max_score", MaxScore(task)},
          {"cases", std::move(cases)}};
}

}  // namespace

void PrintGradeJson(std::ostream& out, const GradeReport& report) {
  json files = json::array();
  ClassSummary summary;
  summary.passedCase.resize(report.task.cases.size());
  for (const FileResult& file : report.files) {
    files.push_back(FileObject(report.task, file));
    AddToSummary(report.task, file, summary);
  }
  json document = {{"task", report.taskPath},
                   {"title", report.task.title},
                   {"files", files},
                   {"summary", SummaryObject(report.task, summary)}};
  // Names that are not UTF-8 (a host file name, a task's text) come out with
  // replacement characters rather than stopping the report.
  out << document.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace grade
