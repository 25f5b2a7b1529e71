// SPDX-License-Identifier: MIT
// The grade report as JSON, for scripts.
#include <nlohmann/json.hpp>

#include "batch/trace_line.h"
#include "grade/reports.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using json = nlohmann::ordered_json;  // keys in the order they are written

// Codes that scripts compare against, so changing one breaks its readers. InputEnded and
// NotANumber share a code. OutputRefused leaves the switch for the final return, which gives the
// function a value on every path.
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

// Null stands for no problem. FileObject has to test for it before making a JSON value, because a
// string value cannot be built from a null pointer.
const char* ProblemCode(FileProblem problem) {
  switch (problem) {
    case FileProblem::Unreadable:
      return "unreadable";
    case FileProblem::LanguageNotInTask:
      return "language_not_in_task";
    case FileProblem::NotTranslated:
      return "not_translated";
    case FileProblem::FolderUnreadable:
      return "folder_unreadable";
    case FileProblem::NotAProgram:
      return "not_a_program_file";
    case FileProblem::SystemFault:
      return "system_fault";
    case FileProblem::None:
      break;
  }
  return nullptr;
}

// FaultPlace uses 0 for a line that is not known, so 0 becomes null and 12 stays 12.
json LineOrNull(int line) {
  return line > 0 ? json(line) : json(nullptr);
}

// Where a fault happened: the instruction's address and its lines.
json PlaceObject(const FaultPlace& place) {
  // PlaceOf leaves the cell at 0 for a run that did not end at a fault. The returned nullptr
  // converts to JSON null, not to an empty object.
  if (place.cell == 0) return nullptr;
  // The library reads a braced list of pairs that each begin with a string as an object. An entry
  // of another shape would turn the whole list into an array.
  return {{"address", batch::AddressOfCellText(place.cell)},
          {"autocode_line", LineOrNull(place.autocodeLine)},
          {"pascal_line", LineOrNull(place.pascalLine)}};
}

// An empty message means no error and becomes null. Other text is converted from code page 866
// first, since JSON strings are UTF-8.
json ErrorOf(const std::string& cp866) {
  return cp866.empty() ? json(nullptr) : json(platform::Utf8(cp866));
}

// A hidden case tells only whether it passed; a case of a file with a
// problem did not run.
json CaseObject(const GradeTask& task, const FileResult& file, size_t k) {
  const GradeCase& gradeCase = task.cases[k];
  const CaseResult& result = file.cases[k];
  // Cases are numbered from 1 in the report: index 0 is written as "case": 1.
  json object = {{"case", k + 1},
                 {"name", gradeCase.name},
                 {"hidden", gradeCase.hidden},
                 {"points", gradeCase.points},
                 {"passed", result.passed}};
  // The remaining keys are left out altogether, not set to null, so neither the input nor the
  // expectations of a hidden case reach the report.
  if (gradeCase.hidden) return object;
  object["input"] = gradeCase.input;
  object["expected_output"] = gradeCase.checksOutput ? json(gradeCase.output) : json(nullptr);
  object["expected_error"] = ErrorOf(gradeCase.error);
  object["expected_from_reference"] = gradeCase.fromReference;
  // The expectations above come from the task and hold without a run. Here `result` still has its
  // default values, and writing them would look like a real run with no output.
  if (file.problem != FileProblem::None) return object;
  const ShownNumbers& outputs = result.run.outputs;
  // Copies the first `shown` numbers only, so `shown` must not exceed the length of `numbers`.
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
  // Without a position the line and column in the result mean nothing, so both are written as
  // null.
  bool placed = error.place != batch::ErrorPlace::NoPosition;
  return {{"message", platform::Utf8(error.message)},
          {"line", placed ? json(error.line) : json(nullptr)},
          {"column", placed ? json(error.column) : json(nullptr)},
          {"in_generated_autocode", error.place == batch::ErrorPlace::GeneratedAutocode}};
}

json FileObject(const GradeTask& task, const FileResult& file) {
  const char* problem = ProblemCode(file.problem);
  json cases = json::array();
  // GradeFile sizes `cases` to the task's cases before it reads the file, so one index serves both
  // lists, and a file with a problem still lists every case as not passed.
  for (size_t k = 0; k < file.cases.size(); ++k) cases.push_back(CaseObject(task, file, k));
  return {{"file", file.path},
          {"language", IsProgramFile(file) ? json(LanguageCode(file.language)) : json(nullptr)},
          {"passed", file.passed},
          {"total", task.cases.size()},
          {"score", file.score},
          {"max_score", MaxScore(task)},
          {"bad_lines", file.badLines},
          {"problem", problem != nullptr ? json(problem) : json(nullptr)},
          {"translation_error", TranslationErrorOf(file)},
          {"cases", std::move(cases)}};
}

// Names that are not UTF-8 (a host file name, a task's text) come out with
// replacement characters rather than stopping the report.
std::string Dumped(const json& value, int indent) {
  // An indent of -1 gives a single line, 2 a laid-out value. The `false` leaves non-ASCII letters
  // as they are instead of escaping them. The default error handler would throw on bad UTF-8.
  return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

// The class: files, those that passed every case, the mean score, and per
// case how many files passed it.
json SummaryObject(const GradeTask& task, const ClassTally& tally) {
  json cases = json::array();
  for (size_t k = 0; k < task.cases.size(); ++k) {
    cases.push_back({{"case", k + 1},
                     {"name", task.cases[k].name},
                     {"points", task.cases[k].points},
                     {"passed", PassedCase(tally, k)}});
  }
  // The mean arrives as a whole number of hundredths; dividing it as a double keeps the fraction,
  // so 1234 is written as 12.34.
  return {{"files", tally.files},
          {"passed_all", tally.passedAll},
          {"mean_score", static_cast<double>(MeanScoreHundredths(tally)) / 100},
          {"max_score", MaxScore(task)},
          {"cases", std::move(cases)}};
}

// The document {"task": …, "title": …, "files": [ … ], "summary": { … }}
// written a file at a time, laid out as a whole dump with an indent of 2
// would be.
class Json : public ReportWriter {
 public:
  explicit Json(std::ostream& out) : out_(out) {}

  // Has to come before Row and End, which use the task through the pointer kept here; the task
  // must therefore outlive the writer's last call. The array is left open right after its bracket,
  // because only the next call shows whether it stays empty.
  void Head(const ReportHead& head) override {
    task_ = &head.task;
    out_ << "{\n  \"task\": " << Dumped(head.taskPath, -1)
         << ",\n  \"title\": " << Dumped(head.task.title, -1) << ",\n  \"files\": [";
  }

  void Row(const FileResult& file) override {
    std::string object = Dumped(FileObject(*task_, file), 2);
    // The comma goes before each object except the first, since a row does not know whether
    // another will follow.
    out_ << (rows_++ > 0 ? ",\n    " : "\n    ");
    // The dump indents as if the object began at the margin, so four spaces are added after each
    // line end: a key at column 2 moves to column 6. Line ends inside strings are escaped by the
    // dump, so only layout is touched.
    for (char c : object) {
      out_ << c;
      if (c == '\n') out_ << "    ";
    }
  }

  void End(const ClassTally& tally) override {
    std::string summary = Dumped(SummaryObject(*task_, tally), 2);
    // With no rows the bracket closes at once and gives "files": [], as the library writes an
    // empty array.
    out_ << (rows_ > 0 ? "\n  ],\n  \"summary\": " : "],\n  \"summary\": ");
    // The summary sits one level deep, so its lines move by two spaces, not four.
    for (char c : summary) {
      out_ << c;
      if (c == '\n') out_ << "  ";
    }
    out_ << "\n}\n";
  }

 private:
  std::ostream& out_;
  const GradeTask* task_ = nullptr;
  size_t rows_ = 0;
};

}  // namespace

std::unique_ptr<ReportWriter> JsonWriter(std::ostream& out) {
  // The writer keeps a reference to `out`, which must outlive it.
  return std::make_unique<Json>(out);
}

}  // namespace grade
