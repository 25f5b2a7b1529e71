// SPDX-License-Identifier: MIT
#include "grade/texts.h"

#include <algorithm>

#include "batch/visible_text.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

constexpr size_t kNumbersShown = 10;

// "a, b" of two parts, either of which may be missing.
std::string Joined(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  return second.empty() ? first : first + ", " + second;
}

// How a run ended: "" for STOP, the fault's message, "шаги кончились", "ввод кончился",
// "выводов больше N".
std::string EndText(const CaseRun& run, uint64_t maxOutputs) {
  switch (run.end) {
    case CaseEnd::Fault:
      return Utf8(machine::FaultMessage(run.outcome));
    case CaseEnd::StepsRanOut:
      return Utf8("шаги кончились"_cp);
    case CaseEnd::InputRanOut:
      return Utf8("ввод кончился"_cp);
    case CaseEnd::TooManyOutputs:
      return Utf8("выводов больше "_cp) + std::to_string(maxOutputs);
    case CaseEnd::Stopped:
      break;
  }
  return "";
}

std::string NumbersText(const std::vector<int32_t>& numbers, size_t from) {
  if (numbers.empty()) return Utf8("нет"_cp);
  from = std::min(from, numbers.size() - 1);
  std::string text = from > 0 ? "..." : "";
  size_t end = std::min(numbers.size(), from + kNumbersShown);
  for (size_t k = from; k < end; ++k)
    text += (text.empty() ? "" : " ") + std::to_string(numbers[k]);
  return end < numbers.size() ? text + " ..." : text;
}

// Where the shown part of the outputs starts: a little before the first
// number that differs, when that lies beyond the first ten.
size_t ShownFrom(const GradeCase& gradeCase, const CaseRun& run) {
  if (!gradeCase.checksOutput) return 0;
  auto [expected, got] = std::mismatch(gradeCase.output.begin(), gradeCase.output.end(),
                                       run.outputs.begin(), run.outputs.end());
  size_t differs = static_cast<size_t>(expected - gradeCase.output.begin());
  return differs < kNumbersShown ? 0 : differs - 2;
}

}  // namespace

std::string LanguageName(core::ProgramKind language) {
  switch (language) {
    case core::ProgramKind::Yamk:
      return Utf8("ЯМК"_cp);
    case core::ProgramKind::Autocode:
      return Utf8("Автокод"_cp);
    case core::ProgramKind::Pascal:
      break;
  }
  return Utf8("Паскаль"_cp);
}

std::string LanguageCode(core::ProgramKind language) {
  switch (language) {
    case core::ProgramKind::Yamk:
      return "jmk";
    case core::ProgramKind::Autocode:
      return "avt";
    case core::ProgramKind::Pascal:
      break;
  }
  return "pas";
}

std::string CaseLabel(const GradeTask& task, size_t caseIndex) {
  const std::string& name = task.cases[caseIndex].name;
  return name.empty() ? Utf8("случай "_cp) + std::to_string(caseIndex + 1)
                      : batch::VisibleText(name);
}

CaseTexts TextsOf(const GradeTask& task, size_t caseIndex, const CaseRun& run) {
  const GradeCase& gradeCase = task.cases[caseIndex];
  size_t from = ShownFrom(gradeCase, run);
  CaseTexts texts{NumbersText(gradeCase.input, 0), "", ""};
  if (gradeCase.checksOutput) texts.expected = NumbersText(gradeCase.output, from);
  if (!gradeCase.error.empty()) {
    texts.expected = Joined(gradeCase.output.empty() ? "" : texts.expected, Utf8(gradeCase.error));
  }
  std::string end = EndText(run, task.maxOutputs);
  texts.got = end.empty() ? NumbersText(run.outputs, from)
                          : Joined(run.outputs.empty() ? "" : NumbersText(run.outputs, from), end);
  return texts;
}

std::string ProblemText(const FileResult& file) {
  const batch::TranslationResult& error = file.translation;
  switch (file.problem) {
    case FileProblem::Unreadable:
      return Utf8("файл не читается"_cp);
    case FileProblem::LanguageNotInTask:
      return Utf8("язык не из задания"_cp);
    case FileProblem::NotTranslated:
      break;
    case FileProblem::None:
      return "";
  }
  std::string place = std::to_string(error.line) + ":" + std::to_string(error.column) + ": ";
  if (error.place == batch::ErrorPlace::GeneratedAutocode)
    place = Utf8("Автокод, строка "_cp) + place;
  if (error.place == batch::ErrorPlace::NoPosition) place.clear();
  return Utf8("не транслируется: "_cp) + place + Utf8(error.message);
}

std::string FailureText(const GradeTask& task, size_t caseIndex, const CaseRun& run) {
  const GradeCase& gradeCase = task.cases[caseIndex];
  if (gradeCase.hidden) return Utf8("скрытый случай"_cp);
  CaseTexts texts = TextsOf(task, caseIndex, run);
  return Utf8("ввод "_cp) + texts.input + Utf8("; ждали "_cp) + texts.expected +
         Utf8("; получили "_cp) + texts.got;
}

std::string FirstFailureText(const GradeTask& task, const FileResult& file) {
  if (file.problem != FileProblem::None) return ProblemText(file);
  for (size_t k = 0; k < file.cases.size(); ++k) {
    if (!file.cases[k].passed) {
      return CaseLabel(task, k) + ": " + FailureText(task, k, file.cases[k].run);
    }
  }
  return "";
}

}  // namespace grade
