// SPDX-License-Identifier: MIT
// The words of the grade reports, in UTF-8: what a case gave its input,
// what it expected and what came, and why a file ran no case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grade/file.h"
#include "grade/task.h"

namespace grade {

std::string LanguageName(core::ProgramKind language);  // "Паскаль"
std::string LanguageCode(core::ProgramKind language);  // "pas"

// Whether a row is a program file (not a folder, not another kind of file);
// the language name of a row, "" when it is none.
bool IsProgramFile(const FileResult& file);
std::string LanguageColumn(const FileResult& file);

// The case's name (control characters made visible), or "случай 2" for the
// second case without one.
std::string CaseLabel(const GradeTask& task, size_t caseIndex);

// "случай «три»" for a named case, "случай 2" for the second without a name.
std::string CaseHeading(const GradeTask& task, size_t caseIndex);

// "предел 1000 шагов исчерпан".
std::string StepLimitText(uint64_t steps);

// The limit that ended a run: "предел 1000 шагов исчерпан", "ввод кончился",
// "выводов больше 10000"; "" for STOP and a fault.
std::string LimitText(const GradeTask& task, size_t caseIndex, batch::RunEnd end);

// A case's input, what it expected and what came, as numbers separated by
// blanks ("ничего" for none) and the end of the run ("1 2, Деление на нуль
// (адрес 08; Автокод, строка 3)", "предел 1000 шагов исчерпан"). Lists show
// ten numbers at the most: from the start, or from shortly before the first
// number that differs.
struct CaseTexts {
  std::string input;
  std::string expected;
  std::string got;
};

CaseTexts TextsOf(const GradeTask& task, size_t caseIndex, const CaseResult& result);

// Why a file ran no case ("не транслируется: 3:5: message"); "" when it ran them.
std::string ProblemText(const FileResult& file);

// "ввод 2 3; ждали 5; получили 6", or "скрытый случай" for a hidden one;
// "ждали по эталону" where the reference gave the expectation.
std::string FailureText(const GradeTask& task, size_t caseIndex, const CaseResult& result);

// "ввод 2 3; ждали 5" ("ждали по эталону 5"); "" for a hidden case.
std::string ExpectationText(const GradeTask& task, size_t caseIndex);

// "строки 9, 12 неверны" for the .jmk lines left out; "" when there are none.
std::string BadLinesText(const FileResult& file);

// The .jmk lines left out, then the first case the file did not pass with its
// failure, or the file's problem; "" when there is nothing to say.
std::string FirstFailureText(const GradeTask& task, const FileResult& file);

}  // namespace grade
