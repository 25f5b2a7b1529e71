// SPDX-License-Identifier: MIT
#include "grade/texts.h"

#include <algorithm>

#include "batch/program.h"
#include "batch/trace_line.h"
#include "batch/visible_text.h"
#include "platform/cp866.h"

namespace grade {
namespace {

using platform::Utf8;
using platform::literals::operator""_cp;

// "a, b" of two parts, either of which may be missing.
std::string Joined(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  return second.empty() ? first : first + ", " + second;
}

// "шага" after 1, 21, 101...; "шагов" after the others.
std::string StepsWord(uint64_t steps) {
  // The last digit decides except for the teens: 21 ends in 1 and gets "шага", while 11 and 111
  // leave 11 after division by 100 and get "шагов".
  return Utf8(steps % 10 == 1 && steps % 100 != 11 ? "шага"_cp : "шагов"_cp);
}

// Where a fault happened: " (адрес 0C; Паскаль, строка 2)"; past the last
// cell, after the instruction at FC, there is no address to name.
std::string PlaceText(const FaultPlace& place) {
  // Cell 0 means that there is no place to tell. This test and the next one leave only 1..kCells
  // for AddressOfCellText.
  if (place.cell == 0) return "";
  if (place.cell > core::kCells) return Utf8(" (выход за конец памяти)"_cp);
  std::string text = Utf8("адрес "_cp) + batch::AddressOfCellText(place.cell);
  // The Pascal line wins when both lines are set; with neither above zero the address stands
  // alone.
  if (place.pascalLine > 0) {
    text += Utf8("; Паскаль, строка "_cp) + std::to_string(place.pascalLine);
  } else if (place.autocodeLine > 0) {
    text += Utf8("; Автокод, строка "_cp) + std::to_string(place.autocodeLine);
  }
  return " (" + text + ")";
}

// How a run ended: "" for STOP, the fault's message and place, or the limit.
std::string EndText(const GradeTask& task, size_t caseIndex, const CaseResult& result) {
  const CaseRun& run = result.run;
  // Any end but a fault is left to LimitText, whose "" for a plain stop comes back unchanged.
  // TextsOf takes that "" as the sign that the numbers alone tell the result.
  if (run.end != batch::RunEnd::Fault) return LimitText(task, caseIndex, run.end);
  return Utf8(machine::FaultMessage(run.outcome)) + PlaceText(result.place);
}

// Numbers separated by blanks from the `from`-th of `count`, "..." before and
// after where some are left out.
std::string NumbersText(const int32_t* numbers, size_t shown, uint64_t from, uint64_t count) {
  if (count == 0) return Utf8("ничего"_cp);
  std::string text = from > 0 ? "..." : "";
  // The blank is left out only before the very first number of an unshortened list. With from 3,
  // shown 2 and count 9 the result reads "... 4 5 ...", if the two numbers are 4 and 5.
  for (size_t k = 0; k < shown; ++k) text += (text.empty() ? "" : " ") + std::to_string(numbers[k]);
  return from + shown < count ? text + " ..." : text;
}

std::string NumbersText(const std::vector<int32_t>& numbers, uint64_t from) {
  // The start is held to the last element, because `from` may come from a longer list of outputs.
  // Three numbers with from 7 start at index 2 and show as "..." and the last number. An empty
  // list starts at 0, so the subtraction below can't wrap.
  from = std::min<uint64_t>(from, numbers.empty() ? 0 : numbers.size() - 1);
  size_t shown = std::min<size_t>(numbers.size() - from, kShownNumbers);
  return NumbersText(numbers.data() + from, shown, from, numbers.size());
}

std::string NumbersText(const ShownNumbers& outputs) {
  // Here `numbers` already begins with the from-th output, so the pointer is not moved as it is
  // for a whole vector; `from` and `count` only decide where "..." goes.
  return NumbersText(outputs.numbers.data(), outputs.shown, outputs.from, outputs.count);
}

// "; ждали " or, for what the reference gave, "; ждали по эталону ".
std::string ExpectedWords(const GradeCase& gradeCase) {
  return Utf8(gradeCase.fromReference ? "; ждали по эталону "_cp : "; ждали "_cp);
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

bool IsProgramFile(const FileResult& file) {
  // A program that can't be read, translated or accepted for its language still counts as a
  // program file, so its row keeps a language name.
  return file.problem != FileProblem::FolderUnreadable && file.problem != FileProblem::NotAProgram;
}

std::string LanguageColumn(const FileResult& file) {
  return IsProgramFile(file) ? LanguageName(file.language) : "";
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
  // The number is the place among all cases, named ones included: an unnamed case after two named
  // ones is "случай 3".
  return name.empty() ? Utf8("случай "_cp) + std::to_string(caseIndex + 1)
                      : batch::VisibleText(name);
}

std::string CaseHeading(const GradeTask& task, size_t caseIndex) {
  // The label of an unnamed case already begins with "случай"; going on would say the word twice.
  if (task.cases[caseIndex].name.empty()) return CaseLabel(task, caseIndex);
  return Utf8("случай "_cp) + "«" + CaseLabel(task, caseIndex) +
         "»";  // UTF-8: not in the code page
}

std::string StepLimitText(uint64_t steps) {
  return Utf8("предел "_cp) + std::to_string(steps) + " " + StepsWord(steps) + Utf8(" исчерпан"_cp);
}

std::string LimitText(const GradeTask& task, size_t caseIndex, batch::RunEnd end) {
  switch (end) {
    case batch::RunEnd::StepLimit:
      return StepLimitText(StepsOf(task, task.cases[caseIndex]));
    case batch::RunEnd::InputEnded:
    case batch::RunEnd::NotANumber:
      return Utf8("ввод кончился"_cp);
    case batch::RunEnd::OutputRefused:
      return Utf8("выводов больше "_cp) + std::to_string(task.maxOutputs);
    // Neither end is a limit. A fault has its own message, which EndText puts together before it
    // would come here.
    case batch::RunEnd::Stopped:
    case batch::RunEnd::Fault:
      break;
  }
  return "";
}

CaseTexts TextsOf(const GradeTask& task, size_t caseIndex, const CaseResult& result) {
  const GradeCase& gradeCase = task.cases[caseIndex];
  const CaseRun& run = result.run;
  // The expected numbers start at the same index as the shown outputs, so that the two lists can
  // be compared position by position. The input has no such tie and is shown from its start.
  uint64_t from = run.outputs.from;
  CaseTexts texts{NumbersText(gradeCase.input, 0), "", ""};
  if (gradeCase.checksOutput) texts.expected = NumbersText(gradeCase.output, from);
  if (!gradeCase.error.empty()) {
    // An expected error follows the expected numbers, as in "1 2, ...". With no numbers to expect,
    // "ничего" is dropped and the error stands alone.
    texts.expected = Joined(gradeCase.output.empty() ? "" : texts.expected, Utf8(gradeCase.error));
  }
  std::string end = EndText(task, caseIndex, result);
  // "ничего" appears only when the run stopped normally without output. If a limit or a fault
  // ended it, the end text alone says enough, for example "ввод кончился".
  texts.got = end.empty() ? NumbersText(run.outputs)
                          : Joined(run.outputs.count == 0 ? "" : NumbersText(run.outputs), end);
  return texts;
}

std::string ProblemText(const FileResult& file) {
  const batch::TranslationResult& error = file.translation;
  switch (file.problem) {
    case FileProblem::Unreadable:
      return Utf8("файл не читается"_cp);
    case FileProblem::LanguageNotInTask:
      return Utf8("язык не из задания"_cp);
    case FileProblem::FolderUnreadable:
      return Utf8("папка не читается"_cp);
    case FileProblem::NotAProgram:
      return Utf8("не файл программы"_cp);
    case FileProblem::SystemFault:
      return Utf8(batch::WantText(file.readFailure));
    // Only this problem leaves the switch, since its text needs the position and message of the
    // translation error put together below.
    case FileProblem::NotTranslated:
      break;
    case FileProblem::None:
      return "";
  }
  std::string place = std::to_string(error.line) + ":" + std::to_string(error.column) + ": ";
  if (error.place == batch::ErrorPlace::GeneratedAutocode)
    place = Utf8("Автокод, строка "_cp) + place;
  // This drops the numbers put together above, so it has to follow both steps that build `place`.
  if (error.place == batch::ErrorPlace::NoPosition) place.clear();
  return Utf8("не транслируется: "_cp) + place + Utf8(error.message);
}

std::string FailureText(const GradeTask& task, size_t caseIndex, const CaseResult& result) {
  const GradeCase& gradeCase = task.cases[caseIndex];
  // A hidden case returns before any of its numbers are turned into text. FirstFailureText relies
  // on this, as it passes on whatever comes from here.
  if (gradeCase.hidden) return Utf8("скрытый случай"_cp);
  CaseTexts texts = TextsOf(task, caseIndex, result);
  return Utf8("ввод "_cp) + texts.input + ExpectedWords(gradeCase) + texts.expected +
         Utf8("; получили "_cp) + texts.got;
}

std::string ExpectationText(const GradeTask& task, size_t caseIndex) {
  const GradeCase& gradeCase = task.cases[caseIndex];
  if (gradeCase.hidden) return "";
  // The blank result is there only because TextsOf needs one; the `got` made from it is thrown
  // away.
  CaseTexts texts = TextsOf(task, caseIndex, CaseResult{});
  return Utf8("ввод "_cp) + texts.input + ExpectedWords(gradeCase) + texts.expected;
}

std::string BadLinesText(const FileResult& file) {
  if (file.badLines.empty()) return "";
  std::string numbers;
  for (int line : file.badLines) numbers += (numbers.empty() ? "" : ", ") + std::to_string(line);
  return file.badLines.size() == 1 ? Utf8("строка "_cp) + numbers + Utf8(" неверна"_cp)
                                   : Utf8("строки "_cp) + numbers + Utf8(" неверны"_cp);
}

std::string FirstFailureText(const GradeTask& task, const FileResult& file) {
  // A file with a problem has no case results to look through, so the problem is the whole answer.
  if (file.problem != FileProblem::None) return ProblemText(file);
  std::string failure;
  // The loop ends at the first failed case, because its label and ": " make `failure` non-empty.
  // The index k must mean the same case in the task and in the file's results.
  for (size_t k = 0; k < file.cases.size() && failure.empty(); ++k) {
    if (!file.cases[k].passed)
      failure = CaseLabel(task, k) + ": " + FailureText(task, k, file.cases[k]);
  }
  const std::string badLines = BadLinesText(file);
  // With at most one part present, joining them gives that part or "", so the separator is needed
  // only when both are there.
  if (badLines.empty() || failure.empty()) return badLines + failure;
  return badLines + "; " + failure;
}

}  // namespace grade
