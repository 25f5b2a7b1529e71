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

// A case's input, what it expected and what came, as numbers separated by
// blanks ("нет" for none) and the end of the run ("1 2, Деление на нуль",
// "шаги кончились"). Lists show ten numbers at the most: from the start, or
// from shortly before the first number that differs.
struct CaseTexts {
  std::string input;
  std::string expected;
  std::string got;
};

CaseTexts TextsOf(const GradeTask& task, size_t caseIndex, const CaseRun& run);

// Why a file ran no case ("не транслируется: 3:5: message"); "" when it ran them.
std::string ProblemText(const FileResult& file);

// "ввод 2 3; ждали 5; получили 6", or "скрытый случай" for a hidden one.
std::string FailureText(const GradeTask& task, size_t caseIndex, const CaseRun& run);

// The first case the file did not pass with its failure, or the file's
// problem; "" when it passed every case.
std::string FirstFailureText(const GradeTask& task, const FileResult& file);

}  // namespace grade
