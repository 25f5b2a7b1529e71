// SPDX-License-Identifier: MIT
// The grade report as CSV: comma-separated fields, quoted when they hold a
// comma, a quote or a line end, rows ended by CR LF. A field that a
// spreadsheet would take for a formula (a pupil's file named "=cmd|...")
// starts with an apostrophe, so it is shown as the text it is.
#include <string_view>

#include "batch/visible_text.h"
#include "grade/reports.h"
#include "grade/texts.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

// Numbers and lists of numbers ("-15", "-7 -8") stay as they are.
std::string Inert(const std::string& text) {
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
    return text;
  if (text.find_first_not_of("0123456789- ") == std::string::npos) return text;
  return "'" + text;
}

std::string Field(const std::string& raw) {
  const std::string text = Inert(raw);
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void PrintFields(std::ostream& out, const std::vector<std::string>& fields) {
  for (size_t k = 0; k < fields.size(); ++k) out << (k > 0 ? "," : "") << Field(fields[k]);
  out << "\r\n";
}

// The file's columns followed by those of one case (or of its problem).
void PrintFileRow(std::ostream& out, const GradeTask& task, const FileResult& file,
                  size_t caseIndex) {
  std::vector<std::string> fields = {
      batch::VisibleText(file.path), LanguageColumn(file),
      std::to_string(file.passed),   std::to_string(task.cases.size()),
      std::to_string(file.score),    std::to_string(MaxScore(task))};
  if (file.problem != FileProblem::None) {
    fields.insert(fields.end(), {"", Utf8("не пройден"_cp), "", "", ProblemText(file)});
  } else if (caseIndex < task.cases.size()) {
    const GradeCase& gradeCase = task.cases[caseIndex];
    const CaseResult& result = file.cases[caseIndex];
    fields.push_back(CaseLabel(task, caseIndex));
    fields.push_back(Utf8(result.passed ? "пройден"_cp : "не пройден"_cp));
    if (!gradeCase.hidden) {
      CaseTexts texts = TextsOf(task, caseIndex, result);
      fields.insert(fields.end(), {texts.input, texts.expected, texts.got});
    }
  }
  fields.resize(11);
  fields.push_back(BadLinesText(file));
  PrintFields(out, fields);
}

size_t FirstFailed(const FileResult& file) {
  size_t k = 0;
  while (k < file.cases.size() && file.cases[k].passed) ++k;
  return k;
}

class Csv : public ReportWriter {
 public:
  explicit Csv(std::ostream& out) : out_(out) {}

  void Head(const ReportHead& head) override {
    task_ = &head.task;
    details_ = head.details;
    summary_ = head.summary;
    if (summary_) {
      PrintFields(out_,
                  {Utf8("случай"_cp), Utf8("баллы"_cp), Utf8("прошли"_cp), Utf8("файлов"_cp)});
      return;
    }
    PrintFields(out_,
                {Utf8("файл"_cp), Utf8("язык"_cp), Utf8("пройдено"_cp), Utf8("всего"_cp),
                 Utf8("баллы"_cp), Utf8("всего баллов"_cp), Utf8("случай"_cp), Utf8("результат"_cp),
                 Utf8("ввод"_cp), Utf8("ожидалось"_cp), Utf8("получено"_cp), Utf8("замечание"_cp)});
  }

  void Row(const FileResult& file) override {
    if (summary_) return;
    if (!details_ || file.problem != FileProblem::None) {
      PrintFileRow(out_, *task_, file, FirstFailed(file));
      return;
    }
    for (size_t k = 0; k < file.cases.size(); ++k) PrintFileRow(out_, *task_, file, k);
  }

  // With summary: a row per case, its points and the files that passed it.
  void End(const ClassTally& tally) override {
    if (!summary_) return;
    for (size_t k = 0; k < task_->cases.size(); ++k) {
      PrintFields(out_, {CaseLabel(*task_, k), std::to_string(task_->cases[k].points),
                         std::to_string(PassedCase(tally, k)), std::to_string(tally.files)});
    }
  }

 private:
  std::ostream& out_;
  const GradeTask* task_ = nullptr;
  bool details_ = false;
  bool summary_ = false;
};

}  // namespace

std::unique_ptr<ReportWriter> CsvWriter(std::ostream& out) {
  return std::make_unique<Csv>(out);
}

}  // namespace grade
